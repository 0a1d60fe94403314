# Sets `out` to the C++ sources in and below the given folders.
function(pike_sources out)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# One layer of the core. It sees the headers under its own ROOTS and those of the layers that it USES, and no others.
function(pike_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "ROOTS;USES;SOURCES")
  # SOURCES given with nothing in it (no top-level files yet) is an empty list, not a request to glob the ROOTS.
  if(NOT layer_SOURCES AND NOT "SOURCES" IN_LIST layer_KEYWORDS_MISSING_VALUES)
    pike_sources(layer_SOURCES ${layer_ROOTS})
  endif()
  file(CONFIGURE OUTPUT Empty.cpp CONTENT "")
  add_library(${name} OBJECT ${layer_SOURCES} ${CMAKE_CURRENT_BINARY_DIR}/Empty.cpp)
  target_include_directories(${name} PUBLIC ${layer_ROOTS})
  target_link_libraries(${name} PUBLIC ${layer_USES})
endfunction()
