# cmake -DTOOL=validator [-DARGUMENTS=a;b] -DFILE=file [-DVERSION=x.y] -P Validate.cmake
# Runs a validator over one of our distribution files and fails on anything it reports, except
# the one hint we keep on purpose: AppStream would like a lower-case id, and ours is the
# reverse-DNS id the desktop entry and the icon already carry.
if(NOT TOOL)
  message("SKIPPED: no validator installed for ${FILE}")
  return()
endif()
execute_process(COMMAND ${TOOL} ${ARGUMENTS} ${FILE}
  RESULT_VARIABLE status OUTPUT_VARIABLE report ERROR_VARIABLE report)
string(REGEX REPLACE "P: [^\n]*cid-contains-uppercase-letter[^\n]*\n?" "" findings "${report}")
string(REGEX MATCHALL "(^|\n)[EWIP]: [^\n]*" findings "${findings}")
get_filename_component(name ${TOOL} NAME)
if(NOT status EQUAL 0 OR findings OR (name STREQUAL "desktop-file-validate" AND report))
  message(FATAL_ERROR "${name} ${FILE}:\n${report}")
endif()

# The newest release in the AppStream file is this version, so a version bump brings its entry.
if(VERSION)
  file(READ ${FILE} metainfo)
  string(REGEX MATCH "<release version=\"([^\"]*)\"" release "${metainfo}")
  if(NOT CMAKE_MATCH_1 STREQUAL VERSION)
    message(FATAL_ERROR "the newest release of ${FILE} is '${CMAKE_MATCH_1}', not ${VERSION}")
  endif()
endif()
