# Installs the build into a scratch prefix, as `make install PREFIX=...` does, and checks that
# exactly the files a desktop expects arrive, and that the menu entry names the installed
# program and icon.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DAPP_ID=... -DWITH_PROGRAM=0|1 -P check-install.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}
  RESULT_VARIABLE result OUTPUT_QUIET)
if(result)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  share/applications/${APP_ID}.desktop
  share/icons/hicolor/16x16/apps/${APP_ID}.png
  share/icons/hicolor/32x32/apps/${APP_ID}.png
  share/metainfo/${APP_ID}.metainfo.xml)
if(WITH_PROGRAM)
  list(APPEND expected bin/vantel)
endif()
file(GLOB_RECURSE installed RELATIVE ${WORK_DIR} ${WORK_DIR}/*)
list(SORT expected)
list(SORT installed)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

file(STRINGS ${WORK_DIR}/share/applications/${APP_ID}.desktop entry)
if(NOT "Exec=vantel" IN_LIST entry OR NOT "Icon=${APP_ID}" IN_LIST entry)
  message(FATAL_ERROR "the menu entry does not start bin/vantel with the installed icon:\n${entry}")
endif()
message(STATUS "installed: ${installed}")
