# Build helpers shared by every folder.

function(vyr_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wold-style-cast -Wcast-align -Woverloaded-virtual)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports false -Wrestrict overlaps inside libstdc++'s string insert at -O2 (GCC bug 105329),
    # and false -Wstringop-overflow sizes inside vector's range insert of a few bytes at -O2.
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-stringop-overflow)
  endif()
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

# The folders under src/; a dependency named like one of them means that folder's library.
set(VYR_FOLDERS engine platform lib render window game app battle towers cards economy meta services tutorial)

# vyr_add_library(<folder> DEPS <folders or targets...> [EXCLUDE <file names...>]): the static library
# vyr_<folder> from src/<folder>, without the named files.
# The libraries form no cycle: a folder links only folders below it, so a call up the layers fails to link.
function(vyr_add_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp")
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources "${PROJECT_SOURCE_DIR}/src/${folder}/${excluded}")
  endforeach()
  set(target vyr_${folder})
  if(NOT sources)
    # A folder with no code yet still gets its library, so that others can name it.
    set(placeholder "${CMAKE_CURRENT_BINARY_DIR}/placeholders/${folder}.cpp")
    file(WRITE "${placeholder}" "// ${folder} has no code yet.\n")
    set(sources "${placeholder}")
  endif()
  set(deps "")
  foreach(dep ${ARG_DEPS})
    if(dep IN_LIST VYR_FOLDERS)
      list(APPEND deps vyr_${dep})
    else()
      list(APPEND deps ${dep})
    endif()
  endforeach()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(${target} PUBLIC ${deps})
  target_compile_definitions(${target} PUBLIC VYR_CONTENT_DIR="${VYR_CONTENT_DIR}")
  vyr_set_warnings(${target})
  vyr_set_sanitizers(${target})
endfunction()

# vyr_add_tests(<folder> DEPS <targets...> [EXCLUDE <file names...>]): one test program per folder of tests/,
# labelled with the folder.
function(vyr_add_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/tests/${folder}/*.cpp")
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources "${PROJECT_SOURCE_DIR}/tests/${folder}/${excluded}")
  endforeach()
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
