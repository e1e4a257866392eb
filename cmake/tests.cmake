# The unit tests run in a few shards, as each process loads the content once.
set(shards 8)
math(EXPR last_shard "${shards} - 1")
foreach(shard RANGE ${last_shard})
  add_test(NAME unit/${shard} COMMAND lawnline-tests --gtest_brief=1)
  set_tests_properties(unit/${shard} PROPERTIES ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
endforeach()

add_test(NAME content COMMAND lawnline-check)

set(screen_dir ${PROJECT_BINARY_DIR}/screen)
file(MAKE_DIRECTORY ${screen_dir})
add_test(NAME window COMMAND xvfb-run -a -s "-screen 0 1280x720x24 -fbdir ${screen_dir}"
                             $<TARGET_FILE:lawnline-tests> --gtest_filter=RealWindow.*)
set_tests_properties(window PROPERTIES ENVIRONMENT "LAWNLINE_SCREEN_DIR=${screen_dir};SDL_VIDEODRIVER=x11")
# D-Bus and the graphics driver leak a few blocks, and the driver is unloaded before a suppression could name it.
set_property(TEST window APPEND PROPERTY ENVIRONMENT LSAN_OPTIONS=detect_leaks=0)

add_test(NAME no_display COMMAND sh -c "env -i $<TARGET_FILE:lawnline> 2>&1; echo status $?")
set_tests_properties(no_display PROPERTIES TIMEOUT 20 PASS_REGULAR_EXPRESSION
                                           "^lawnline: there is no display[^\n]*\nstatus 1\n$")

add_test(NAME replay COMMAND ${PROJECT_SOURCE_DIR}/tools/playtest/check-replay $<TARGET_FILE:lawnline-playtest>)

# Only that each benchmark still runs: no test looks at a clock.
add_test(NAME bench COMMAND lawnline-bench --benchmark_min_time=0 --benchmark_filter=-endless_run)
add_test(NAME bench/endless_run COMMAND lawnline-bench --benchmark_min_time=0 --benchmark_filter=endless_run)
set_tests_properties(bench/endless_run PROPERTIES LABELS long)

# Short forms of the abuse runs, spread over their scenes and kinds. See docs/abuse.md.
add_test(NAME abuse/inputs COMMAND lawnline-abuse inputs --first 2 --step 25 --rounds 4)
add_test(NAME abuse/fights COMMAND lawnline-abuse fights --step 4 --rounds 60)
add_test(NAME abuse/kills COMMAND lawnline-abuse kills --rounds 5)

# The levels are known only to the built game, so ctest asks it for them when it starts.
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/playtests.cmake CONTENT
     "set(playtest \"$<TARGET_FILE:lawnline-playtest>\")\ninclude(\"${PROJECT_SOURCE_DIR}/cmake/playtests.cmake\")\n")
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${PROJECT_BINARY_DIR}/playtests.cmake)
