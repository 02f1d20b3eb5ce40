# Installs the build into a scratch prefix, as `make install PREFIX=...` does, and checks that
# exactly the files a desktop expects arrive, stripped, that the install manifest (which
# `make uninstall` reads) lists exactly them, and that the menu entry names the installed
# program and icon.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DAPP_ID=... -DWITH_PROGRAM=0|1 -DWITH_SOLVER=0|1
#         -P check-install.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/installed-files.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR} --strip
  RESULT_VARIABLE result OUTPUT_QUIET)
if(result)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

expected_installed_files(expected)
file(GLOB_RECURSE installed RELATIVE ${WORK_DIR} ${WORK_DIR}/*)
list(SORT installed)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

file(STRINGS ${BUILD_DIR}/install_manifest.txt manifest)
list(TRANSFORM manifest REPLACE "^${WORK_DIR}/" "")
list(SORT manifest)
if(NOT manifest STREQUAL expected)
  message(FATAL_ERROR "the install manifest lists:\n  ${manifest}\nexpected:\n  ${expected}")
endif()

file(GLOB programs ${WORK_DIR}/games/*)
expect_stripped(${programs})

file(STRINGS ${WORK_DIR}/share/applications/${APP_ID}.desktop entry)
if(NOT "Exec=vantel" IN_LIST entry OR NOT "Icon=${APP_ID}" IN_LIST entry)
  message(FATAL_ERROR "the menu entry does not start games/vantel with the installed icon:\n${entry}")
endif()
message(STATUS "installed: ${installed}")
