# Writes the game's version header: the project version and the commit it was built from
# (with "-dirty" for uncommitted changes). The file is rewritten only when the text changes, so
# an unchanged tree rebuilds nothing.
execute_process(
  COMMAND git describe --always --dirty --abbrev=10
  WORKING_DIRECTORY "${SOURCE_DIR}"
  OUTPUT_VARIABLE commit
  OUTPUT_STRIP_TRAILING_WHITESPACE
  ERROR_QUIET)
if(commit STREQUAL "")
  set(commit "nogit")
endif()
set(text "#pragma once\n// Generated at build time by app/version.cmake.\n#define DRELMOOR_VERSION \"${VERSION}+${commit}\"\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUT}" "${text}")
endif()
