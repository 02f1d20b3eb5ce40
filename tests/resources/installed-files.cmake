# The files that installing the build gives, relative to the prefix, for the checks of the
# install tree and of the package: expected_installed_files(<variable>) with APP_ID,
# WITH_PROGRAM and WITH_SOLVER set.
include(${CMAKE_CURRENT_LIST_DIR}/../../resources/version.cmake)

function(expected_installed_files variable)
  set(files
    share/applications/${APP_ID}.desktop
    share/doc/vantel/changelog.gz
    share/doc/vantel/copyright
    share/icons/hicolor/scalable/apps/${APP_ID}.svg
    share/metainfo/${APP_ID}.metainfo.xml)
  foreach(size IN LISTS VANTEL_PIXEL_ICON_SIZES VANTEL_RENDERED_ICON_SIZES)
    list(APPEND files share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
  endforeach()
  set(overrides)
  foreach(program_flag vantel=WITH_PROGRAM vantel-solve=WITH_SOLVER)
    string(REPLACE "=" ";" pair ${program_flag})
    list(GET pair 0 program)
    list(GET pair 1 flag)
    if(${flag})
      list(APPEND files games/${program} share/man/man6/${program}.6.gz)
      set(overrides share/lintian/overrides/vantel)
    endif()
  endforeach()
  list(APPEND files ${overrides})
  list(SORT files)
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

# Fails unless `file` calls each of the programs a stripped executable.
function(expect_stripped)
  foreach(program IN LISTS ARGN)
    execute_process(COMMAND file -b ${program} OUTPUT_VARIABLE kind COMMAND_ERROR_IS_FATAL ANY)
    if(NOT kind MATCHES ", stripped")
      message(FATAL_ERROR "${program} is not stripped: ${kind}")
    endif()
  endforeach()
endfunction()
