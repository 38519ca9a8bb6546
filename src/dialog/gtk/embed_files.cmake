# cmake -DOUT=<file.cpp> -DHEADER=<include> -DENTRIES="Name=path;Name=path" -P embed_files.cmake
# Writes a source file with each file's bytes as an array and a function per
# name returning them; a missing file gives an empty entry. The output is only
# rewritten when its content changes, so nothing rebuilds needlessly.
set(body "// Generated at build time; do not edit.\n#include \"${HEADER}\"\n\nnamespace zandivar {\n")
foreach(entry IN LISTS ENTRIES)
  string(FIND "${entry}" "=" eq)
  string(SUBSTRING "${entry}" 0 ${eq} name)
  math(EXPR start "${eq} + 1")
  string(SUBSTRING "${entry}" ${start} -1 path)
  set(bytes "")
  set(size 0)
  if(EXISTS "${path}")
    file(READ "${path}" hex HEX)
    string(LENGTH "${hex}" hexlen)
    math(EXPR size "${hexlen} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
    # Break the one long line every 32 bytes for the compiler's and reader's sake.
    string(REPEAT "0x..," 32 row)
    string(REGEX REPLACE "(${row})" "\\1\n" bytes "${bytes}")
  endif()
  if(size EQUAL 0)
    set(bytes "0")
  endif()
  string(APPEND body "\nstatic const unsigned char k${name}[] = {\n${bytes}};\n"
         "EmbeddedFile ${name}() { return {k${name}, ${size}}; }\n")
endforeach()
string(APPEND body "\n}  // namespace zandivar\n")
file(WRITE "${OUT}.tmp" "${body}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
