# Regenerates the campaign scenes into a scratch folder and fails when one
# differs from the committed scene: the table was changed, or a template it
# names has appeared, without running levelgen.
#   cmake -DLEVELGEN=<levelgen> -DASSETS=<assets folder> -DOUT=<scratch folder> -P CheckScenes.cmake
file(REMOVE_RECURSE ${OUT})
file(MAKE_DIRECTORY ${OUT})
execute_process(COMMAND ${LEVELGEN} ${ASSETS}/levels.json ${ASSETS}/resources ${OUT}
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "levelgen failed")
endif()
file(GLOB made RELATIVE ${OUT} ${OUT}/*.json)
foreach(scene ${made})
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${scene} ${ASSETS}/scenes/${scene}
    RESULT_VARIABLE differs)
  if(differs)
    message(FATAL_ERROR "assets/scenes/${scene} is not what the level table makes: run the `levels` target")
  endif()
endforeach()
