# Runs the play scripts SCRIPTS ('|'-separated) of the scene SCENE in order through RUNNER, on the
# preferences file PREFS made fresh first; fails at the first run that does not end with 0.
# A script <Name>.json may have a <Name>.before.py beside it: python3 runs it on PREFS before the
# script's run (to damage or check the saved record between two starts) and it must end with 0.
# With AGAIN_PREFS the scripts run a second time on that file, made fresh too, and the saved records of
# the two files must be the same byte for byte.
function(play_scripts prefs)
  file(REMOVE ${prefs} ${prefs}-wal ${prefs}-shm)
  string(REPLACE "|" ";" scripts "${SCRIPTS}")
  foreach(script IN LISTS scripts)
    string(REGEX REPLACE "\\.json$" ".before.py" hook ${script})
    if(EXISTS ${hook})
      execute_process(COMMAND python3 ${hook} ${prefs} RESULT_VARIABLE code)
      if(NOT code EQUAL 0)
        message(FATAL_ERROR "${hook} ended with ${code}")
      endif()
    endif()
    string(TIMESTAMP start "%s")
    execute_process(COMMAND ${RUNNER} --scene ${SCENE} --play ${script} --prefs ${prefs} --seed 1 --log warning
      RESULT_VARIABLE code)
    string(TIMESTAMP end "%s")
    math(EXPR seconds "${end} - ${start}")
    get_filename_component(name ${script} NAME)
    message(STATUS "${name}: ${seconds} s")
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "${script} ended with ${code}")
    endif()
  endforeach()
endfunction()

play_scripts(${PREFS})
if(DEFINED AGAIN_PREFS)
  play_scripts(${AGAIN_PREFS})
  execute_process(COMMAND python3 ${CMAKE_CURRENT_LIST_DIR}/same_record.py ${PREFS} ${AGAIN_PREFS} RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "the two runs of the scripts saved different records")
  endif()
endif()
