# Every library above the data contract links it: the models, panels and
# displays include the writers' records from there. The platform layer, the
# class library and the contract itself stay below it.
function(veltrane_link_contract name scope)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REGEX REPLACE "/.*" "" top ${folder})
  if(NOT top MATCHES "^(platform|Classes|contract)$")
    target_link_libraries(${name} ${scope} contract)
  endif()
endfunction()

# veltrane_library(<name> [DEPS <targets>...])
# One library per folder: every .cpp of the calling folder (not of its subfolders).
# Sets VELTRANE_SCOPE to the scope for further usage requirements.
function(veltrane_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY VELTRANE_LIBRARIES ${name})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS})
    set(VELTRANE_SCOPE PUBLIC PARENT_SCOPE)
    veltrane_link_contract(${name} PUBLIC)
  else()
    # Headers only.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
    set(VELTRANE_SCOPE INTERFACE PARENT_SCOPE)
    veltrane_link_contract(${name} INTERFACE)
  endif()
endfunction()

# veltrane_tests(<folder-tag> LIBS <targets>...)
# Every *_test.cpp of the calling folder becomes its own test program, so
# suites build and run in parallel.
function(veltrane_tests tag)
  cmake_parse_arguments(ARG "" "" "LIBS;PROPERTIES" ${ARGN})
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(src IN LISTS tests)
    get_filename_component(base ${src} NAME_WE)
    set(exe test_${tag}_${base})
    add_executable(${exe} ${src})
    target_link_libraries(${exe} PRIVATE ${ARG_LIBS} veltrane_testsupport GTest::gtest GTest::gtest_main)
    if(TARGET veltrane_sanitizer_reports)
      target_link_libraries(${exe} PRIVATE veltrane_sanitizer_reports)
    endif()
    gtest_discover_tests(${exe} DISCOVERY_MODE PRE_TEST
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      PROPERTIES ENVIRONMENT "VELTRANE_SOURCE_DIR=${PROJECT_SOURCE_DIR}" ${ARG_PROPERTIES})
  endforeach()
endfunction()

# veltrane_program(<name> <sources>... [LIBS <targets>...])
# A deliverable program: built into the one program folder (VELTRANE_PROGRAM_DIR).
function(veltrane_program name)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${VELTRANE_PROGRAM_DIR})
endfunction()

# veltrane_programs_target(<name> EXCLUDE <top-level folders>...)
# One target over every executable and default-built custom target of the
# tree outside the folders named: what a user needs to run the programs on
# the sample installation. Call it after every add_subdirectory it covers.
function(veltrane_programs_target name)
  cmake_parse_arguments(ARG "" "" "EXCLUDE" ${ARGN})
  set(excluded)
  foreach(folder IN LISTS ARG_EXCLUDE)
    list(APPEND excluded ${PROJECT_SOURCE_DIR}/${folder})
  endforeach()
  set(pending ${PROJECT_SOURCE_DIR})
  set(wanted)
  while(pending)
    list(POP_FRONT pending dir)
    if(dir IN_LIST excluded)
      continue()
    endif()
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(type ${target} TYPE)
      get_target_property(skip ${target} EXCLUDE_FROM_ALL)
      if(NOT skip AND type MATCHES "^(EXECUTABLE|UTILITY)$")
        list(APPEND wanted ${target})
      endif()
    endforeach()
    get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    list(APPEND pending ${subdirs})
  endwhile()
  add_custom_target(${name})
  add_dependencies(${name} ${wanted})
endfunction()
