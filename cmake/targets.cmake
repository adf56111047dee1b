# How a folder becomes a target. The target is named after the folder (src/plugin/net is plugin_net) and holds
# every .cpp file below it, except those of sub-folders that are targets themselves.
#
#   fish_library(USES engine plugin_core PACKAGES zlib)
#   fish_program(fishhall USES app)
#
# USES lists the folders that it may include from (tools/scripts/check-includes holds it to that). PACKAGES are
# pkg-config modules; they stay private, so their headers belong in .cpp files.

# Files are found by globs when CMake runs, and CMake runs again when a file is added to a watched folder or taken from
# it, which changes the folder's time. (CONFIGURE_DEPENDS would check each glob at every build instead, and say
# "GLOB mismatch!" whenever one has changed.)
function(fish_watch_folders)
    foreach(root IN LISTS ARGN)
        file(GLOB_RECURSE entries LIST_DIRECTORIES true ${root}/*)
        set(folders ${root})
        foreach(entry IN LISTS entries)
            if(IS_DIRECTORY ${entry})
                list(APPEND folders ${entry})
            endif()
        endforeach()
        set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${folders})
    endforeach()
endfunction()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
                                    CCACHE_DEPEND=1 ${CCACHE})
endif()

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -Wno-overloaded-virtual
                    "SHELL:-Xclang -fno-pch-timestamp")
add_link_options(-fuse-ld=mold)
# Thin archives: a library only lists its objects, and mold needs no index.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
include_directories(${PROJECT_SOURCE_DIR}/src)

# One precompiled header of the standard library serves every target.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <atomic> <charconv> <chrono> <cmath> <condition_variable> <coroutine> <cstdint> <cstring>
    <deque> <filesystem> <functional> <limits> <map> <memory> <mutex> <numeric> <optional> <set> <span> <stdexcept>
    <string> <string_view> <thread> <typeindex> <unordered_map> <unordered_set> <utility> <variant> <vector>)

function(fish_folder_sources out)
    file(GLOB_RECURSE sources *.cpp)
    file(GLOB_RECURSE list_files CMakeLists.txt)
    list(REMOVE_ITEM list_files ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
    foreach(list_file IN LISTS list_files)
        cmake_path(GET list_file PARENT_PATH folder)
        file(GLOB_RECURSE theirs ${folder}/*.cpp)
        list(REMOVE_ITEM sources ${theirs} "")
    endforeach()
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

function(fish_configure target)
    cmake_parse_arguments(ARG "" "" "USES;PACKAGES" ${ARGN})
    if(NOT target STREQUAL "test_support" AND "test_support" IN_LIST ARG_USES)
        target_precompile_headers(${target} REUSE_FROM test_support)
    elseif(NOT target STREQUAL "test_support")
        target_precompile_headers(${target} REUSE_FROM precompiled)
    endif()
    target_link_libraries(${target} PUBLIC ${ARG_USES} PRIVATE Threads::Threads)
    foreach(package IN LISTS ARG_PACKAGES)
        pkg_check_modules(${package} REQUIRED QUIET ${package})
        target_include_directories(${target} SYSTEM PRIVATE ${${package}_INCLUDE_DIRS})
        target_link_libraries(${target} PRIVATE ${${package}_LINK_LIBRARIES})
    endforeach()
endfunction()

function(fish_library)
    file(RELATIVE_PATH name ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    string(REGEX REPLACE "^src/" "" name ${name})
    string(REPLACE "/" "_" name ${name})
    fish_folder_sources(sources)
    add_library(${name} STATIC ${sources} ${CMAKE_BINARY_DIR}/precompiled.cpp)
    fish_configure(${name} ${ARGN})
endfunction()

function(fish_program name)
    fish_folder_sources(sources)
    add_executable(${name} ${sources})
    fish_configure(${name} ${ARGN})
endfunction()

# A test program. ctest gives each of its tests a process of its own. A suite whose name ends in "Child" is the other
# half of a test that runs it in a process of its own, so ctest leaves it out.
include(GoogleTest)
function(fish_tests name)
    fish_program(${name} ${ARGN} USES test_support)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 120 TEST_FILTER "-*Child.*")
endfunction()
