# Writes the C++ source of an embedded table (see embed-files.cmake): -DLIST=<file of
# "name|path" lines> -DOUTPUT=<source>. Each file's bytes become one string literal of hex
# escapes, 32 bytes to a line.
file(STRINGS ${LIST} entries)
string(REPEAT "\\\\x[0-9a-f][0-9a-f]" 32 line_of_bytes)
set(arrays "")
set(table "")
set(index 0)
foreach(entry IN LISTS entries)
  string(REPLACE "|" ";" parts "${entry}")
  list(GET parts 0 name)
  list(GET parts 1 path)
  file(READ ${path} hex HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  string(REGEX REPLACE "(${line_of_bytes})" "\\1\"\n    \"" escaped "${escaped}")
  string(APPEND arrays "constexpr char file${index}[] =\n    \"${escaped}\";\n")
  string(APPEND table "    {\"${name}\", {file${index}, sizeof file${index} - 1}},\n")
  math(EXPR index "${index} + 1")
endforeach()
file(WRITE ${OUTPUT}.new
  "// Generated from the files of ${LIST}; do not edit.\n"
  "#include \"toolkit/embedded/EmbeddedFiles.h\"\n\nnamespace {\n\n"
  "${arrays}\nconstexpr embedded::File files[] = {\n${table}};\n\n"
  "const embedded::Registration registration(files);\n\n} // namespace\n")
file(RENAME ${OUTPUT}.new ${OUTPUT})
