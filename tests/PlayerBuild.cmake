# A player's build, installed as `make install` and `make deb` lay it out, must know none of
# the development aids: no --dev-* option in its help or on its command line, and no --clock
# outside automation. Installs the build tree into a scratch prefix and asks its program.
#   cmake -DBUILD_DIR=... -DWORK_DIR=... -P PlayerBuild.cmake
file(REMOVE_RECURSE ${WORK_DIR})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${WORK_DIR}
    RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE out)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "installing the build failed:\n${out}")
endif()
set(program ${WORK_DIR}/bin/wordwheel)

execute_process(COMMAND ${program} --help RESULT_VARIABLE status OUTPUT_VARIABLE help
    ERROR_VARIABLE help)
if(NOT status EQUAL 0 OR NOT help MATCHES "--automation")
    message(FATAL_ERROR "--help failed (status ${status}):\n${help}")
endif()
if(help MATCHES "--dev-")
    message(FATAL_ERROR "a player's --help lists a development option:\n${help}")
endif()

# Each must be refused before the game opens anything: exit status 2 and the reason.
set(refused "--dev-ruby 500|unknown option" "--dev-unlock-all|unknown option"
    "--dev-clear-prefs|unknown option" "--clock 1700000000|only with --automation")
foreach(entry ${refused})
    string(REPLACE "|" ";" entry "${entry}")
    list(GET entry 0 line)
    list(GET entry 1 reason)
    separate_arguments(args UNIX_COMMAND "${line}")
    execute_process(COMMAND ${program} ${args} --data-dir ${WORK_DIR}/data
        RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out TIMEOUT 20)
    if(NOT status EQUAL 2 OR NOT out MATCHES "${reason}")
        message(FATAL_ERROR "'wordwheel ${line}' was not refused (status ${status}):\n${out}")
    endif()
endforeach()
if(EXISTS ${WORK_DIR}/data)
    message(FATAL_ERROR "a refused command line created the data folder")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
message(STATUS "the installed player's build refuses the development aids")
