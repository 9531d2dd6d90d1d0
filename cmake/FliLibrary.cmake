# fli_library(NAME DIR DEPS...): a static library of every .cpp file directly in DIR.
# Include paths are relative to src/, so code says #include "runtime/TData.h".
function(fli_library name dir)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.h)
    if(sources)
        add_library(${name} STATIC ${sources} ${headers})
        target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${name} PUBLIC ${ARGN})
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR}/src)
        target_link_libraries(${name} INTERFACE ${ARGN})
    endif()
endfunction()

# fli_test(NAME DIR DEPS...): one test program of every .cpp file in tests/DIR, run by ctest.
function(fli_test name dir)
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PRIVATE ${ARGN})
    set(environment "QT_QPA_PLATFORM=offscreen;LANGUAGE=;LC_ALL=C.UTF-8;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0")
    # A program of long tests runs as FLI_TEST_SHARDS_<name> parts side by side, each
    # GoogleTest's share of its tests (every test in exactly one part), started first.
    set(shards 1)
    if(DEFINED FLI_TEST_SHARDS_${name})
        set(shards ${FLI_TEST_SHARDS_${name}})
    endif()
    if(shards EQUAL 1)
        add_test(NAME ${name} COMMAND ${name})
        set_tests_properties(${name} PROPERTIES ENVIRONMENT "${environment}" TIMEOUT 900)
        return()
    endif()
    math(EXPR last "${shards} - 1")
    foreach(i RANGE ${last})
        math(EXPR part "${i} + 1")
        add_test(NAME ${name}_${part}of${shards} COMMAND ${name})
        set_tests_properties(${name}_${part}of${shards} PROPERTIES
            ENVIRONMENT "${environment};GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}"
            TIMEOUT 900 COST 100)
    endforeach()
endfunction()

# fli_precompile(TARGET OWNER [HEADER]...): parsing the Qt and GoogleTest headers is most of
# the work of compiling a source file here, so one OWNER target precompiles HEADERs and the
# other targets of its kind reuse that header. A reused header needs the owner's compile
# flags and definitions: the libraries, the widget tests and the plain tests share one each.
function(fli_precompile target owner)
    if(NOT FLI_PCH OR NOT TARGET ${target})
        return()
    endif()
    if(target STREQUAL owner)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    else()
        target_precompile_headers(${target} REUSE_FROM ${owner})
    endif()
endfunction()

# What nearly every Qt source file here includes.
set(FLI_PCH_STD <algorithm> <functional> <memory> <string> <string_view> <vector>)
set(FLI_PCH_QT <QApplication> <QColor> <QFont> <QImage> <QPainter> <QPointer> <QString>
    <QTimer> <QWidget> ${FLI_PCH_STD})
