# A packager's build: `cmake -S . -B b` with no preset must keep warnings as warnings, so a
# newer compiler's new warning never fails their build. Configures the tree plainly, then
# compiles a file with a warning in it using exactly the flags that configure gives the game.
#   cmake -DSOURCE_DIR=... -DWORK_DIR=... -DGENERATOR=... -P PlainConfigure.cmake
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(
    COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/build -G ${GENERATOR}
        -DWW_TESTS=OFF -DWW_BENCH=OFF
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "a plain configure failed:\n${out}")
endif()

file(READ ${WORK_DIR}/build/compile_commands.json commands)
string(JSON count LENGTH "${commands}")
set(command "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
    string(JSON file GET "${commands}" ${i} file)
    if(file MATCHES "src/app/main.cpp$")
        string(JSON command GET "${commands}" ${i} command)
        string(JSON directory GET "${commands}" ${i} directory)
    endif()
endforeach()
if(command STREQUAL "")
    message(FATAL_ERROR "no compile command for src/app/main.cpp")
endif()
if(command MATCHES "-Werror")
    message(FATAL_ERROR "a plain configure makes warnings errors:\n${command}")
endif()
if(NOT command MATCHES "-Wall" OR NOT command MATCHES "-Wextra")
    message(FATAL_ERROR "a plain configure no longer warns:\n${command}")
endif()

file(WRITE ${WORK_DIR}/probe.cpp "int main() { int unused = 0; return 0; }\n")
separate_arguments(args UNIX_COMMAND "${command}")
list(TRANSFORM args REPLACE ".*src/app/main\\.cpp$" "${WORK_DIR}/probe.cpp")
list(FIND args "-o" at)
math(EXPR at "${at} + 1")
list(REMOVE_AT args ${at})
list(INSERT args ${at} ${WORK_DIR}/probe.o)
execute_process(COMMAND ${args} WORKING_DIRECTORY ${directory}
    RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out MATCHES "warning:")
    message(FATAL_ERROR "the game's flags did not build a file with a warning (status ${status}):\n${out}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "a plain configure builds with warnings as warnings")
