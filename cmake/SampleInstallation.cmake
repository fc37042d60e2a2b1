# The runnable sample installation is ${CMAKE_BINARY_DIR}/data: the files of
# data/ copied there at every build, beside what the generators in tools/
# write into it (navigation database, artwork, sounds). Programs start in it.
set(VELTRANE_SAMPLE_DIR ${CMAKE_BINARY_DIR}/data CACHE INTERNAL "Runnable sample installation")
file(GLOB_RECURSE sample_sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data ${PROJECT_SOURCE_DIR}/data/*)
list(FILTER sample_sources EXCLUDE REGEX "^navdata-source/")
set(sample_outputs)
foreach(rel IN LISTS sample_sources)
  add_custom_command(
    OUTPUT ${VELTRANE_SAMPLE_DIR}/${rel}
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${PROJECT_SOURCE_DIR}/data/${rel} ${VELTRANE_SAMPLE_DIR}/${rel}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/${rel}
    VERBATIM)
  list(APPEND sample_outputs ${VELTRANE_SAMPLE_DIR}/${rel})
endforeach()
add_custom_target(sample_installation ALL DEPENDS ${sample_outputs})
