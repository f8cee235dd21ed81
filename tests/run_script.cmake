# Runs one headless script against a fresh save. A first line
# "# expect-exit N" sets the exit code the run must end with (default 0).
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${SCRIPT} _first LIMIT_COUNT 1)
set(_want 0)
if(_first MATCHES "^# expect-exit ([0-9]+)")
  set(_want ${CMAKE_MATCH_1})
endif()
# A line "# scenes DIR" (relative to the script's folder) loads scenes from DIR.
file(STRINGS ${SCRIPT} _scenes REGEX "^# scenes " LIMIT_COUNT 1)
set(_extra)
if(_scenes MATCHES "^# scenes (.+)$")
  get_filename_component(_dir ${SCRIPT} DIRECTORY)
  set(_extra --scenes ${_dir}/${CMAKE_MATCH_1})
endif()
# A line "# args: ..." adds options to the game's command line ("# args: --dev").
file(STRINGS ${SCRIPT} _args REGEX "^# args: " LIMIT_COUNT 1)
if(_args MATCHES "^# args: (.+)$")
  separate_arguments(_more UNIX_COMMAND "${CMAKE_MATCH_1}")
  list(APPEND _extra ${_more})
endif()
execute_process(COMMAND ${GAME} --headless --save ${WORK}/save.db ${_extra} --script ${SCRIPT}
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
message("${_out}${_err}")
if(NOT "${_rc}" STREQUAL "${_want}")
  message(FATAL_ERROR "exit code ${_rc}, expected ${_want}")
endif()
