# Build options shared by every target of the suite.
option(MORVIK_WERROR "Treat compiler warnings as errors" OFF)
option(MORVIK_BUILD_TESTS "Build the test suites" ON)
option(MORVIK_BUILD_BENCH "Build the benchmarks" OFF)
set(MORVIK_SANITIZE "" CACHE STRING "Sanitizer to build with: thread, address or empty")

add_compile_options(-Wall -Wextra)
if(MORVIK_WERROR)
  add_compile_options(-Werror)
endif()

if(MORVIK_SANITIZE STREQUAL "thread")
  add_compile_options(-fsanitize=thread -g -O1)
  add_link_options(-fsanitize=thread)
elseif(MORVIK_SANITIZE STREQUAL "address")
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -g -O1)
  add_link_options(-fsanitize=address,undefined)
elseif(NOT MORVIK_SANITIZE STREQUAL "")
  message(FATAL_ERROR "MORVIK_SANITIZE must be thread, address or empty")
endif()

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

# What the configuration application shows of its maker.
set(MORVIK_WEBSITE_URL "https://www.zenvar.com/" CACHE STRING "The maker's web site (https) behind the main window's web button")
set(MORVIK_LICENCE "All rights reserved." CACHE STRING "The licence line of the About window")
