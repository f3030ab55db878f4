# Texts in English and Arabic, the splash, the about box with our version record, the web pages
# and the daily update check.
find_package(CURL REQUIRED GLOBAL)

# The version record takes the product version from the project.
configure_file(${CMAKE_CURRENT_LIST_DIR}/uArVersion.h.in
               ${CMAKE_BINARY_DIR}/generated/shell/uArVersion.h @ONLY)
target_include_directories(zelvar_shell PRIVATE ${CMAKE_BINARY_DIR}/generated)

target_sources(zelvar_shell PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/uLag.h
  ${CMAKE_CURRENT_LIST_DIR}/uLag.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uLagTexts.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uArWeb.h
  ${CMAKE_CURRENT_LIST_DIR}/uArWeb.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uUpdate.h
  ${CMAKE_CURRENT_LIST_DIR}/uUpdate.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uArSplash.h
  ${CMAKE_CURRENT_LIST_DIR}/uArSplash.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uArInfoFile.h
  ${CMAKE_CURRENT_LIST_DIR}/uArInfoFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uArFormAbout.h
  ${CMAKE_CURRENT_LIST_DIR}/uArFormAbout.cpp
  ${CMAKE_CURRENT_LIST_DIR}/uArAbout.h
  ${CMAKE_CURRENT_LIST_DIR}/uArAbout.cpp
)
target_link_libraries(zelvar_shell PRIVATE CURL::libcurl)
