# companion_beside_veltrane(<test target> <define> <program target>)
# A program test of a companion program beside the real main program, in a
# copy of the sample installation, clicked through the X test extension:
# <define> names the companion's path, VELTRANE_PROGRAM the main program's.
function(companion_beside_veltrane test define program)
  if(NOT TARGET ${test})
    return()
  endif()
  if(NOT TARGET PkgConfig::COMPANION_X11)
    pkg_check_modules(COMPANION_X11 REQUIRED IMPORTED_TARGET x11 xtst)
  endif()
  target_include_directories(${test} PRIVATE ${PROJECT_SOURCE_DIR}/tests/shell)
  target_link_libraries(${test} PRIVATE shell joymux PkgConfig::COMPANION_X11)
  target_compile_definitions(${test} PRIVATE
    ${define}="$<TARGET_FILE:${program}>" VELTRANE_PROGRAM="$<TARGET_FILE:Veltrane>"
    VELTRANE_SAMPLE="${VELTRANE_SAMPLE_DIR}" HAVE_X11=1 HAVE_XTEST=1)
  add_dependencies(${test} ${program} Veltrane artwork sample_installation)
  foreach(extra IN ITEMS sounds navdata)
    if(TARGET ${extra})
      add_dependencies(${test} ${extra})
    endif()
  endforeach()
endfunction()
