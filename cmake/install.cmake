# The font is linked into the build folder and copied into an installed game.
find_path(LAWNLINE_FONT_DIR LXGWWenKai-Regular.ttf REQUIRED PATH_SUFFIXES share/fonts/truetype/lxgw-wenkai)
file(CREATE_LINK ${LAWNLINE_FONT_DIR} ${LAWNLINE_SHARE}/fonts SYMBOLIC)

# `cmake --install build --prefix DIR` makes a folder that runs alone: DIR/bin/lawnline.
install(TARGETS lawnline)
install(DIRECTORY content DESTINATION share/lawnline FILES_MATCHING PATTERN *.yaml PATTERN *.ogg)
install(DIRECTORY ${LAWNLINE_SHARE}/baked DESTINATION share/lawnline)
install(FILES ${LAWNLINE_FONT_DIR}/LXGWWenKai-Regular.ttf ${LAWNLINE_FONT_DIR}/LXGWWenKai-Bold.ttf
        DESTINATION share/lawnline/fonts)
find_file(LAWNLINE_FONT_LICENCE fonts-lxgw-wenkai/copyright PATH_SUFFIXES share/doc)
if(LAWNLINE_FONT_LICENCE)
  install(FILES ${LAWNLINE_FONT_LICENCE} DESTINATION share/lawnline/fonts)
endif()
