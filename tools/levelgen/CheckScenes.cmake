# Regenerates the campaign scenes (and the test levels) into a scratch folder
# and fails when one differs from the committed scene: a table was changed, or
# a template it names has appeared, without running levelgen.
#   cmake -DLEVELGEN=<levelgen> -DASSETS=<assets folder> -DTESTS=<tests folder>
#         -DOUT=<scratch folder> -P CheckScenes.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT}/campaign ${OUT}/tests)
execute_process(COMMAND ${LEVELGEN} ${ASSETS}/levels.json ${ASSETS}/resources ${OUT}/campaign
    ${TESTS}/levels.json ${OUT}/tests
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "levelgen failed")
endif()
foreach(pair "campaign;${ASSETS}/scenes" "tests;${TESTS}/scenes")
  list(GET pair 0 made_in)
  list(GET pair 1 committed)
  file(GLOB made RELATIVE ${OUT}/${made_in} ${OUT}/${made_in}/*.json)
  foreach(scene ${made})
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${made_in}/${scene} ${committed}/${scene}
      RESULT_VARIABLE differs)
    if(differs)
      message(FATAL_ERROR "${committed}/${scene} is not what its level table makes: run the `levels` target")
    endif()
  endforeach()
endforeach()
