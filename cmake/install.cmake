# The font is linked into the build folder and copied into an installed game.
find_path(LAWNLINE_FONT_DIR LXGWWenKai-Regular.ttf REQUIRED PATH_SUFFIXES share/fonts/truetype/lxgw-wenkai)
file(CREATE_LINK ${LAWNLINE_FONT_DIR} ${LAWNLINE_SHARE}/fonts SYMBOLIC)
