# Build helpers shared by every folder.

function(vyr_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual)
  if(VYR_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

function(vyr_set_sanitizers target)
  if(VYR_SANITIZE)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                                             -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
endfunction()

# vyr_add_library(<folder> DEPS <targets...>): the static library vyr_<folder> from src/<folder>.
function(vyr_add_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
  set(target vyr_${folder})
  set(deps "")
  foreach(dep ${ARG_DEPS})
    if(TARGET vyr_${dep})
      list(APPEND deps vyr_${dep})
    else()
      list(APPEND deps ${dep})
    endif()
  endforeach()
  if(NOT sources)
    # A folder with headers only (or none yet) still carries its include path and dependencies.
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} INTERFACE ${deps})
    return()
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${deps})
  target_compile_definitions(${target} PUBLIC VYR_CONTENT_DIR="${VYR_CONTENT_DIR}")
  vyr_set_warnings(${target})
  vyr_set_sanitizers(${target})
endfunction()

# vyr_add_tests(<folder> DEPS <targets...>): one test program per folder of tests/, labelled with the folder.
function(vyr_add_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp")
  if(NOT sources)
    return()
  endif()
  set(target vyr_${folder}_tests)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_link_libraries(${target} PRIVATE vyr_${folder} ${ARG_DEPS} vyr_test_support GTest::gtest GTest::gmock
                                          GTest::gtest_main)
  vyr_set_warnings(${target})
  vyr_set_sanitizers(${target})
  gtest_discover_tests(${target} TEST_PREFIX "${folder}." PROPERTIES LABELS ${folder}
                       DISCOVERY_TIMEOUT 60)
endfunction()
