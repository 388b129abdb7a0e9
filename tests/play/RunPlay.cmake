# Runs the play scripts SCRIPTS ('|'-separated) of the scene SCENE in order through RUNNER, on the
# preferences file PREFS made fresh first; fails at the first run that does not end with 0.
# A script <Name>.json may have a <Name>.before.py beside it: python3 runs it on PREFS before the
# script's run (to damage or check the saved record between two starts) and it must end with 0.
file(REMOVE ${PREFS} ${PREFS}-wal ${PREFS}-shm)
string(REPLACE "|" ";" scripts "${SCRIPTS}")
foreach(script IN LISTS scripts)
  string(REGEX REPLACE "\\.json$" ".before.py" hook ${script})
  if(EXISTS ${hook})
    execute_process(COMMAND python3 ${hook} ${PREFS} RESULT_VARIABLE code)
    if(NOT code EQUAL 0)
      message(FATAL_ERROR "${hook} ended with ${code}")
    endif()
  endif()
  execute_process(COMMAND ${RUNNER} --scene ${SCENE} --play ${script} --prefs ${PREFS} --seed 1 --log warning
    RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${script} ended with ${code}")
  endif()
endforeach()
