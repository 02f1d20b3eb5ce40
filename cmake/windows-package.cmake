# A Windows build installs into one folder of its own: the programs it makes, a readme and the
# licence, all at the top. The target vantel_windows_package (`make windows-package`) makes of
# that folder an installer, resources/windows/vantel.nsi.in built by NSIS, and a portable zip
# that holds the folder as it is, both at the top of the build.
set(shipped_files)
set(shipped_programs)
foreach(program vantel vantel-solve)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION .)
    list(APPEND shipped_files ${program}${CMAKE_EXECUTABLE_SUFFIX})
    list(APPEND shipped_programs ${program})
  endif()
endforeach()
# The game, when the build makes it, with the icon its program file carries, which the installer
# and the uninstaller show too.
set(VANTEL_GAME "")
set(installer_icon "")
if(TARGET vantel)
  set(VANTEL_GAME vantel${CMAKE_EXECUTABLE_SUFFIX})
  set(installer_icon ${PROJECT_SOURCE_DIR}/resources/windows/vantel.ico)
endif()

# The texts with Windows' line ends, which every editor there shows as lines; configure_file
# gives them to the template's own lines only.
vantel_wrapped_text(VANTEL_WRAPPED_DESCRIPTION 76 "${VANTEL_DESCRIPTION}")
string(REPLACE "\n" "\r\n" VANTEL_WRAPPED_DESCRIPTION "${VANTEL_WRAPPED_DESCRIPTION}")
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/README.txt.in
  ${vantel_generated}/README.txt @ONLY NEWLINE_STYLE CRLF)
configure_file(${PROJECT_SOURCE_DIR}/LICENSE ${vantel_generated}/LICENSE.txt @ONLY
  NEWLINE_STYLE CRLF)
install(FILES ${vantel_generated}/README.txt ${vantel_generated}/LICENSE.txt DESTINATION .)
list(APPEND shipped_files README.txt LICENSE.txt)

set(package_name vantel-${VANTEL_VERSION}-win64)
set(package_root ${PROJECT_BINARY_DIR}/package)
set(package_stage ${package_root}/${package_name})
set(package_installer ${PROJECT_BINARY_DIR}/${package_name}-setup.exe)
set(package_zip ${PROJECT_BINARY_DIR}/${package_name}.zip)
list(TRANSFORM shipped_files PREPEND "  !insertmacro \${Action} " OUTPUT_VARIABLE shipped_file_lines)
list(JOIN shipped_file_lines "\n" shipped_file_lines)
configure_file(${PROJECT_SOURCE_DIR}/resources/windows/vantel.nsi.in ${vantel_generated}/vantel.nsi
  @ONLY)

# The folder is installed afresh, stripped; the zip's entries carry the release date, not the
# time of the build. NSIS is needed by this target alone, which finds it when it runs: the build
# configures without it.
add_custom_target(vantel_windows_package
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${package_root}
  COMMAND ${CMAKE_COMMAND} --install ${PROJECT_BINARY_DIR} --prefix ${package_stage} --strip
  COMMAND makensis -V2 -WX ${vantel_generated}/vantel.nsi
  COMMAND ${CMAKE_COMMAND} -E chdir ${package_root} ${CMAKE_COMMAND} -E tar cf ${package_zip}
    --format=zip --mtime=${VANTEL_RELEASE_DATE} ${package_name}
  COMMENT "Packaging the Windows programs"
  VERBATIM)
add_dependencies(vantel_windows_package ${shipped_programs})
