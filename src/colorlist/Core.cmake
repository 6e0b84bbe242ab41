# The colours file's core: its format, its lock, where it lives, and the least edit from one list to another. QtCore
# only, so that the fuzz build links it as it is.
add_library(huebench_colorlist_core STATIC
  ${CMAKE_CURRENT_LIST_DIR}/ColorEntry.h
  ${CMAKE_CURRENT_LIST_DIR}/ColorList.h
  ${CMAKE_CURRENT_LIST_DIR}/ColorListFile.h ${CMAKE_CURRENT_LIST_DIR}/ColorListFile.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColorListFolder.h ${CMAKE_CURRENT_LIST_DIR}/ColorListFolder.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ColorListLock.h ${CMAKE_CURRENT_LIST_DIR}/ColorListLock.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ExportFiles.h ${CMAKE_CURRENT_LIST_DIR}/ExportFiles.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ListEdit.h ${CMAKE_CURRENT_LIST_DIR}/ListEdit.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaletteFormats.h ${CMAKE_CURRENT_LIST_DIR}/PaletteFormats.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaletteCss.h ${CMAKE_CURRENT_LIST_DIR}/PaletteCss.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PaletteWriters.h ${CMAKE_CURRENT_LIST_DIR}/PaletteWriters.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextEncoding.h ${CMAKE_CURRENT_LIST_DIR}/TextEncoding.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextLines.h
)
target_include_directories(huebench_colorlist_core PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(huebench_colorlist_core PUBLIC huebench_platform_files Qt6::Core)
# The palette readers take colours in every form CSS writes them.
target_link_libraries(huebench_colorlist_core PUBLIC huebench_colour)
