# Lets the users of a target include the current folder by its path from the root ("engine/TsPacket.h").
# The root itself is on no include path, so including a folder that is not linked is a build error.
function(vantrel_publish_headers target scope)
    file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
    set(root ${PROJECT_BINARY_DIR}/include/${target})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${root}/${folder} SYMBOLIC)
    target_include_directories(${target} ${scope} ${root})
endfunction()

# vantrel_library(<target> SOURCES <file>... [USES <target>...])
function(vantrel_library target)
    cmake_parse_arguments(ARG "" "" "SOURCES;USES" ${ARGN})
    add_library(${target} STATIC ${ARG_SOURCES})
    vantrel_publish_headers(${target} PUBLIC)
    target_link_libraries(${target} PUBLIC ${ARG_USES})
endfunction()

# `./check <area>` builds the target area_<area> and runs the tests labelled <area>.
foreach(area engine graphs app driver)
    add_custom_target(area_${area})
endforeach()

# vantrel_test(<program> AREA <area> SOURCES <file>... [USES <target>...]): one GoogleTest program.
function(vantrel_test program)
    cmake_parse_arguments(ARG "" "AREA" "SOURCES;USES" ${ARGN})
    add_executable(${program} ${ARG_SOURCES})
    target_link_libraries(${program} PRIVATE ${ARG_USES} test_support GTest::gtest_main)
    add_dependencies(area_${ARG_AREA} ${program})
    add_test(NAME ${program} COMMAND ${program} --gtest_brief=1)
    set_tests_properties(${program} PROPERTIES LABELS ${ARG_AREA} TIMEOUT 600)
endfunction()
