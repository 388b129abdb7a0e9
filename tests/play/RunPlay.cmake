# Runs the play scripts SCRIPTS ('|'-separated) of the scene SCENE in order through RUNNER, on the
# preferences file PREFS made fresh first; fails at the first run that does not end with 0.
file(REMOVE ${PREFS} ${PREFS}-wal ${PREFS}-shm)
string(REPLACE "|" ";" scripts "${SCRIPTS}")
foreach(script IN LISTS scripts)
  execute_process(COMMAND ${RUNNER} --scene ${SCENE} --play ${script} --prefs ${PREFS} --seed 1 --log warning
    RESULT_VARIABLE code)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${script} ended with ${code}")
  endif()
endforeach()
