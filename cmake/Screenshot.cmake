# Run at install: the shop front after ten minutes away, with its visitors,
# drawn headless by the game being installed (MISESAKI_GAME) into MISESAKI_SHOT
# under the prefix. A game that cannot draw it fails the install.

set(_shot "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${MISESAKI_SHOT}")
get_filename_component(_folder "${_shot}" DIRECTORY)
file(MAKE_DIRECTORY "${_folder}" "${MISESAKI_WORK}")
set(_script "${MISESAKI_WORK}/screenshot.txt")
file(WRITE "${_script}" "seed 7\nlaunch\nquit\nclock 600\nlaunch\nwait 2\nscreenshot ${_shot}\nquit\n")
file(REMOVE "${MISESAKI_WORK}/save.db")
message(STATUS "Drawing: ${_shot}")
execute_process(
  COMMAND "${MISESAKI_GAME}" --headless --save "${MISESAKI_WORK}/save.db" --script "${_script}"
  RESULT_VARIABLE _result OUTPUT_QUIET ERROR_VARIABLE _errors)
file(REMOVE "${MISESAKI_WORK}/save.db")
if(NOT _result EQUAL 0 OR NOT EXISTS "${_shot}")
  message(FATAL_ERROR "The game could not draw its screenshot (${_result}):\n${_errors}")
endif()
