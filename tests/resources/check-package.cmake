# Builds the Debian package of the build with CPack and checks its control fields, its
# dependencies, its file list and that its programs are stripped.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -DAPP_ID=... -DVERSION=... -DWITH_PROGRAM=0|1
#         -DWITH_SOLVER=0|1 -P check-package.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/installed-files.cmake)
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${WORK_DIR}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB packages ${WORK_DIR}/*.deb)
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${packages}")
endif()

function(control_field name variable)
  execute_process(COMMAND dpkg-deb --field ${packages} ${name}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${variable} "${value}" PARENT_SCOPE)
endfunction()

foreach(field_value "Package=vantel" "Version=${VERSION}" "Section=games" "Architecture=amd64")
  string(REPLACE "=" ";" pair ${field_value})
  list(GET pair 0 name)
  list(GET pair 1 wanted)
  control_field(${name} value)
  if(NOT value STREQUAL wanted)
    message(FATAL_ERROR "${name} is '${value}', not '${wanted}'")
  endif()
endforeach()
control_field(Maintainer maintainer)
control_field(Description description)
if(NOT maintainer MATCHES "^.+ <.+@.+>$" OR description STREQUAL "")
  message(FATAL_ERROR "maintainer '${maintainer}' or description '${description}' missing")
endif()

# The program is a Qt Widgets program; dpkg-shlibdeps must have found what it links against.
control_field(Depends depends)
if(WITH_PROGRAM)
  foreach(library libc6 libstdc\\+\\+6 libqt6core6 libqt6widgets6)
    if(NOT depends MATCHES "(^|, )${library} ")
      message(FATAL_ERROR "Depends lacks ${library}: ${depends}")
    endif()
  endforeach()
endif()

execute_process(COMMAND dpkg-deb --contents ${packages}
  OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "\\./usr/[^\n]*[^/\n]\n" files "${listing}")
string(REPLACE "\n" "" files "${files}")
expected_installed_files(expected)
list(TRANSFORM expected PREPEND ./usr/)
list(SORT files)
if(NOT files STREQUAL expected)
  message(FATAL_ERROR "package holds:\n  ${files}\nexpected:\n  ${expected}")
endif()

set(unpacked ${WORK_DIR}/unpacked)
execute_process(COMMAND dpkg-deb --extract ${packages} ${unpacked} COMMAND_ERROR_IS_FATAL ANY)
file(GLOB programs ${unpacked}/usr/games/*)
expect_stripped(${programs})
message(STATUS "Depends: ${depends}")
