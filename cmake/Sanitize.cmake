# VELTRANE_SANITIZE: every target built with AddressSanitizer and
# UndefinedBehaviorSanitizer, any report ending the program. With clang the
# code is also instrumented for coverage and the fuzz harnesses of
# tests/fuzz/ are built against libFuzzer (VELTRANE_FUZZ).
set(VELTRANE_FUZZ OFF)
if(NOT VELTRANE_SANITIZE)
  return()
endif()

set(sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
add_compile_options(${sanitize_flags})
add_link_options(${sanitize_flags})
if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  set(VELTRANE_FUZZ ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
else()
  message(STATUS "Fuzz harnesses need clang (CC=clang-14 CXX=clang++-14); not built")
endif()

# The sanitizers' defaults, linked into every program: reports stop the
# program, the leak reports of the GUI libraries are suppressed by the list
# in tools/sanitizer/. The environment's *SAN_OPTIONS still override them.
set(sanitizer_defaults_src ${PROJECT_SOURCE_DIR}/tools/sanitizer/SanitizerDefaults.c)
set(sanitizer_suppressions ${PROJECT_SOURCE_DIR}/tools/sanitizer/lsan.supp)
set(sanitizer_defaults_obj ${CMAKE_BINARY_DIR}/SanitizerDefaults.o)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${sanitizer_defaults_src})
execute_process(
  COMMAND ${CMAKE_C_COMPILER} -O1 -c ${sanitizer_defaults_src} -o ${sanitizer_defaults_obj}
          "-DVELTRANE_LSAN_SUPPRESSIONS=\"${sanitizer_suppressions}\""
  RESULT_VARIABLE sanitizer_defaults_rc)
if(NOT sanitizer_defaults_rc EQUAL 0)
  message(FATAL_ERROR "Cannot compile ${sanitizer_defaults_src}")
endif()
add_link_options(${sanitizer_defaults_obj})
