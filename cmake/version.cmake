# Writes OUT, a source defining driver::Version(): VERSION, plus "+" and the
# git description when SRC is a git checkout. The file is rewritten only when
# the text changes, so an unchanged checkout rebuilds nothing.
set(text "${VERSION}")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(
    COMMAND "${GIT_EXECUTABLE}" -C "${SRC}" describe --always --dirty --tags
    OUTPUT_VARIABLE described OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE failed ERROR_QUIET)
  if(NOT failed AND described)
    set(text "${VERSION}+${described}")
  endif()
endif()
set(source "// Written by cmake/version.cmake at build time.\n#include \"driver/version.h\"\n\nnamespace driver {\n\nstd::string_view Version() { return \"${text}\"; }\n\n}  // namespace driver\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL source)
  file(WRITE "${OUT}" "${source}")
endif()
