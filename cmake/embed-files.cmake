# vantel_embed_files(<target> BASE <folder> FILES <file>...)
# Builds the files into <target> for the embedded store (toolkit/embedded/EmbeddedFiles.h), each
# named by its path under <folder>: a generated source holds their bytes and registers them as
# the program starts. A static registration that nothing references must reach the link line:
# make <target> the executable itself, or an object library whose objects it links.
set(VANTEL_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed-files-source.cmake)

function(vantel_embed_files target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "BASE" "FILES")
  string(MAKE_C_IDENTIFIER "${target}_${arg_BASE}" table)
  string(SHA1 table_hash "${table}")
  set(folder ${CMAKE_CURRENT_BINARY_DIR}/embedded)
  set(list_file ${folder}/${target}-${table_hash}.list)
  set(source ${folder}/${target}-${table_hash}.cpp)
  set(entries "")
  set(paths)
  foreach(file IN LISTS arg_FILES)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY ${arg_BASE} OUTPUT_VARIABLE path)
    cmake_path(RELATIVE_PATH path BASE_DIRECTORY ${arg_BASE} OUTPUT_VARIABLE name)
    string(APPEND entries "${name}|${path}\n")
    list(APPEND paths ${path})
  endforeach()
  file(CONFIGURE OUTPUT ${list_file} CONTENT "${entries}")
  add_custom_command(OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DLIST=${list_file} -DOUTPUT=${source} -P ${VANTEL_EMBED_SCRIPT}
    DEPENDS ${paths} ${list_file} ${VANTEL_EMBED_SCRIPT}
    COMMENT "Embedding the files of ${arg_BASE} in ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE ${source})
  target_link_libraries(${target} PRIVATE vantel_embedded)
endfunction()
