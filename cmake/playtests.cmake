# Read by ctest: two tests for each level of the menus. `auto` must win it, and `idle` must lose it.
# Skip them with `scripts/test -LE long`.
function(add_players name)
  set(play ${playtest} ${ARGN} --key 难度值=1 --seconds 1200)
  add_test(${name}/auto ${play} --player auto)
  add_test(${name}/idle ${play} --player idle)
  set_tests_properties(${name}/auto PROPERTIES LABELS long PASS_REGULAR_EXPRESSION "\"victory\"")
  set_tests_properties(${name}/idle PROPERTIES LABELS long PASS_REGULAR_EXPRESSION "\"defeat\"")
endfunction()

execute_process(COMMAND ${playtest} --list OUTPUT_VARIABLE listed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
if(NOT listed)
  add_test(play/list false)
endif()

string(REPLACE "\n" ";" lines "${listed}")
foreach(line IN LISTS lines)
  string(REPLACE "\t" ";" fields "${line}")
  list(GET fields 0 scene)
  list(GET fields 1 level)
  add_players(play/${scene}/${level} --scene ${scene} --level ${level})
endforeach()

# With no level given, an endless scene plays its first stage. The roguelike is left out: its cards are a lottery.
foreach(map 前院白天 后院白天 郊外白天 后院黑夜)
  set(scene 场景_无尽_${map})
  add_players(play/${scene} --scene ${scene})
endforeach()
add_players(play/场景_PVP_前院白天 --scene 场景_PVP_前院白天)
