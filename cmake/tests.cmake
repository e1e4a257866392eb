# The unit tests run in a few shards, as each process loads the content once.
set(shards 8)
math(EXPR last_shard "${shards} - 1")
foreach(shard RANGE ${last_shard})
  add_test(NAME unit/${shard} COMMAND lawnline-tests --gtest_brief=1)
  set_tests_properties(unit/${shard} PROPERTIES ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}")
endforeach()

add_test(NAME content COMMAND lawnline-check)
