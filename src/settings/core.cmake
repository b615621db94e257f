# The settings file's text: how it is read, changed and encoded. Standard
# C++ alone, so that it builds for every system the program may run on;
# the file on disk and Qt's types come above it.
add_library(lanyx_settings_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/code_page.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ini_integer.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_changes.cpp
  ${CMAKE_CURRENT_LIST_DIR}/profile_text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/text_encoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/utf16_text.cpp
)
target_include_directories(lanyx_settings_core PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
