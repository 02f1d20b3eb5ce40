# How the program installs on a Linux desktop and how it is packaged for Debian; a Windows
# build is packaged as windows-package.cmake says. Names and numbers all come from
# resources/version.cmake, through the files that resources/ generates.
include(GNUInstallDirs)
include(${CMAKE_CURRENT_LIST_DIR}/wrapped-text.cmake)

set(vantel_generated ${PROJECT_BINARY_DIR}/generated/resources)
set(vantel_documents ${PROJECT_BINARY_DIR}/generated/documents)
# Games go to <prefix>/games, as the Debian menu and PATH expect them.
set(vantel_games_dir games)

find_program(GZIP gzip REQUIRED)
# vantel_compressed(<source> <output>): <output> is <source> compressed as Debian ships
# documentation: the best compression, and no name or time stamp inside, so builds repeat.
function(vantel_compressed source output)
  get_filename_component(name ${output} NAME_WLE)
  set(copy ${vantel_documents}/uncompressed/${name})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${vantel_documents}/uncompressed
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${GZIP} -9nf ${copy}
    COMMAND ${CMAKE_COMMAND} -E rename ${copy}.gz ${output}
    DEPENDS ${source}
    COMMENT "Compressing ${name}")
endfunction()

if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/windows-package.cmake)
  return()
endif()

# Each program with its manual page, written by hand in roff.
set(manual_pages)
set(lintian_overrides)
foreach(program vantel vantel-solve)
  if(TARGET ${program})
    # The score book built into each program is a table of bytes in which short words turn up
    # by chance, which Debian's checker takes for misspellings.
    string(APPEND lintian_overrides
      "vantel: spelling-error-in-binary * [usr/${vantel_games_dir}/${program}]\n")
    install(TARGETS ${program} RUNTIME DESTINATION ${vantel_games_dir})
    # A stripped install (make install, the package) drops the compiler's notes too, as
    # Debian's own tools do.
    install(CODE "if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment --remove-section=.note
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${vantel_games_dir}/${program}\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
    configure_file(${PROJECT_SOURCE_DIR}/resources/man/${program}.6.in ${vantel_documents}/${program}.6 @ONLY)
    vantel_compressed(${vantel_documents}/${program}.6 ${vantel_documents}/${program}.6.gz)
    install(FILES ${vantel_documents}/${program}.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
    list(APPEND manual_pages ${vantel_documents}/${program}.6.gz)
  endif()
endforeach()

# The machine-readable copyright file carries the licence's text from LICENSE, after its
# copyright line, as one paragraph: continuation lines begin with a space, and an empty line
# is a lone dot.
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence)
string(FIND "${licence}" "Permission" licence_start)
string(SUBSTRING "${licence}" ${licence_start} -1 licence)
string(STRIP "${licence}" licence)
string(REGEX REPLACE "\n\n" "\n.\n" licence "${licence}")
string(REPLACE "\n" "\n " licence "${licence}")
set(VANTEL_LICENSE_PARAGRAPH " ${licence}")
configure_file(${PROJECT_SOURCE_DIR}/resources/package/copyright.in ${vantel_documents}/copyright @ONLY)

# The Debian changelog, kept by hand; its newest entry must be this version.
set(changelog ${PROJECT_SOURCE_DIR}/resources/package/changelog)
file(STRINGS ${changelog} newest_entry LIMIT_COUNT 1)
if(NOT newest_entry MATCHES "^vantel \\(${VANTEL_VERSION}\\) ")
  message(FATAL_ERROR "${changelog} begins with '${newest_entry}', not with version "
    "${VANTEL_VERSION}: add an entry for it")
endif()
vantel_compressed(${changelog} ${vantel_documents}/changelog.gz)
add_custom_target(vantel_documents ALL DEPENDS ${manual_pages} ${vantel_documents}/changelog.gz)
install(FILES ${vantel_documents}/copyright ${vantel_documents}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
if(lintian_overrides)
  file(WRITE ${vantel_documents}/lintian-overrides "${lintian_overrides}")
  install(FILES ${vantel_documents}/lintian-overrides RENAME vantel
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
endif()

if(TARGET vantel_icons)
  install(FILES ${vantel_generated}/${VANTEL_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${vantel_generated}/${VANTEL_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  foreach(size IN LISTS VANTEL_PIXEL_ICON_SIZES VANTEL_RENDERED_ICON_SIZES)
    install(FILES ${vantel_generated}/icons/${size}x${size}/${VANTEL_APP_ID}.png
      DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/vantel.svg RENAME ${VANTEL_APP_ID}.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantel)
set(CPACK_PACKAGE_VERSION ${VANTEL_VERSION})
set(CPACK_PACKAGE_VENDOR ${VANTEL_MAKER})
set(CPACK_PACKAGE_CONTACT "${VANTEL_MAKER} <${VANTEL_CONTACT}>")
set(CPACK_PACKAGE_HOMEPAGE_URL ${VANTEL_HOMEPAGE})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${VANTEL_SUMMARY}")
# The package tools want the long description in lines of at most 80 characters.
vantel_wrapped_text(CPACK_PACKAGE_DESCRIPTION 76 "${VANTEL_DESCRIPTION}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the program links against, as dpkg-shlibdeps finds them. Qt's own translations
# name the keys in the menus (Strg+Z) and the error box's button in the user's language; the
# program's own translations are inside it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
include(CPack)
