# Starts the built program headless for a user with a fresh documents folder and expects it to end
# cleanly. TARVO_EXIT_AFTER_START asks the program to leave once its start-up is done instead of
# waiting for the user.
foreach(v PROGRAM WORK HANG_GUARD)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "${v} not set")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/Documents ${WORK}/runtime)
set(ENV{QT_QPA_PLATFORM} offscreen)
set(ENV{TARVO_DOCUMENTS_DIR} ${WORK}/Documents)
set(ENV{XDG_RUNTIME_DIR} ${WORK}/runtime)
set(ENV{TARVO_EXIT_AFTER_START} 1)
execute_process(COMMAND ${PROGRAM} RESULT_VARIABLE rc TIMEOUT ${HANG_GUARD})
if(NOT rc STREQUAL "0")
  message(FATAL_ERROR "${PROGRAM} ended with ${rc}")
endif()
message(STATUS "${PROGRAM} started and ended cleanly")
