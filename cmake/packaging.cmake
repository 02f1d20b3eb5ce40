# How the program installs on a Linux desktop and how it is packaged for Debian; a Windows
# build compiles the version resource into the program. Names and numbers all come from
# resources/version.cmake, through the files that resources/ generates.
include(GNUInstallDirs)

set(vantel_generated ${PROJECT_BINARY_DIR}/generated/resources)

if(TARGET vantel)
  install(TARGETS vantel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(WIN32)
    enable_language(RC)
    target_sources(vantel PRIVATE ${vantel_generated}/vantel.rc)
    # The script names its icon file, built beside it, without a path.
    set_source_files_properties(${vantel_generated}/vantel.rc PROPERTIES
      INCLUDE_DIRECTORIES ${vantel_generated})
    add_dependencies(vantel vantel_icons)
  endif()
endif()

if(TARGET vantel_icons)
  install(FILES ${vantel_generated}/${VANTEL_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${vantel_generated}/${VANTEL_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size 16x16 32x32)
    install(FILES ${vantel_generated}/icons/${size}/${VANTEL_APP_ID}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}/apps)
  endforeach()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantel)
set(CPACK_PACKAGE_VERSION ${VANTEL_VERSION})
set(CPACK_PACKAGE_VENDOR ${VANTEL_MAKER})
set(CPACK_PACKAGE_CONTACT "${VANTEL_MAKER} <${VANTEL_CONTACT}>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${VANTEL_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${VANTEL_SUMMARY}")
# The package tools want the long description in lines of at most 80 characters.
string(REPLACE " " ";" words "${VANTEL_DESCRIPTION}")
set(line "")
set(lines "")
foreach(word IN LISTS words)
  string(LENGTH "${line} ${word}" length)
  if(line STREQUAL "")
    set(line "${word}")
  elseif(length GREATER 76)
    list(APPEND lines "${line}")
    set(line "${word}")
  else()
    set(line "${line} ${word}")
  endif()
endforeach()
list(APPEND lines "${line}")
list(JOIN lines "\n" CPACK_PACKAGE_DESCRIPTION)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links against, as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)
