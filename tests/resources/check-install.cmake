# Installs the build into a scratch prefix as `make install PREFIX=...` does, and checks that
# exactly the files a desktop expects arrive, stripped, that the record `make uninstall` reads
# lists exactly them, and that the menu entry names the installed program and icon. Then
# uninstalls as `make uninstall` does, which must leave the prefix as it was: the folders that
# were there before stay, an empty one (as Debian's /usr/local/games) and one with a file of the
# user's.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DAPP_ID=... -DWITH_PROGRAM=0|1 -DWITH_SOLVER=0|1
#         -P check-install.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/installed-files.cmake)
set(install_tree ${CMAKE_CURRENT_LIST_DIR}/../../scripts/install-tree)
set(users_file share/man/man6/other.6)

# Runs install-tree with the arguments, failing the check when it fails.
function(run_install_tree)
  execute_process(COMMAND ${install_tree} ${ARGN} RESULT_VARIABLE result OUTPUT_QUIET)
  if(result)
    message(FATAL_ERROR "install-tree ${ARGN} failed: ${result}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(WRITE ${WORK_DIR}/${users_file} "")
file(MAKE_DIRECTORY ${WORK_DIR}/games)
file(GLOB_RECURSE before RELATIVE ${WORK_DIR} LIST_DIRECTORIES true ${WORK_DIR}/*)
run_install_tree(install ${BUILD_DIR} ${WORK_DIR})

expected_installed_files(expected)
file(GLOB_RECURSE installed RELATIVE ${WORK_DIR} ${WORK_DIR}/*)
list(REMOVE_ITEM installed ${users_file})
list(SORT installed)
if(NOT installed STREQUAL expected)
  message(FATAL_ERROR "installed:\n  ${installed}\nexpected:\n  ${expected}")
endif()

file(STRINGS ${BUILD_DIR}/installed-files.txt record)
list(TRANSFORM record REPLACE "^${WORK_DIR}/" "")
list(SORT record)
if(NOT record STREQUAL expected)
  message(FATAL_ERROR "the install's record lists:\n  ${record}\nexpected:\n  ${expected}")
endif()

file(GLOB programs ${WORK_DIR}/games/*)
expect_stripped(${programs})

file(STRINGS ${WORK_DIR}/share/applications/${APP_ID}.desktop entry)
if(NOT "Exec=vantel" IN_LIST entry OR NOT "Icon=${APP_ID}" IN_LIST entry)
  message(FATAL_ERROR "the menu entry does not start games/vantel with the installed icon:\n${entry}")
endif()
message(STATUS "installed: ${installed}")

run_install_tree(uninstall ${BUILD_DIR})
file(GLOB_RECURSE after RELATIVE ${WORK_DIR} LIST_DIRECTORIES true ${WORK_DIR}/*)
if(NOT after STREQUAL before)
  message(FATAL_ERROR "after the uninstall the prefix holds:\n  ${after}\nnot as before:\n  ${before}")
endif()
