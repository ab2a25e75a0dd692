# The browser build (`make web`): the same sources compiled to WebAssembly with Debian's
# emscripten, linked against the libraries that scripts/build-web-libs made from Debian's
# source packages (WW_WEB_LIBS, the folder it prints). The targets the desktop build finds
# through pkg-config and find_package are defined here under the same names, so the layers
# link alike on both platforms. The page goes to build/web/: index.html, the .js and .wasm,
# and one data file with the game's assets and fonts (the browser has no fontconfig).

if(NOT WW_WEB_LIBS OR NOT EXISTS ${WW_WEB_LIBS}/.complete)
    message(FATAL_ERROR "WW_WEB_LIBS must name the folder scripts/build-web-libs prints")
endif()
set(WW_WEB_OUT ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the page is written")
set(web_lib ${WW_WEB_LIBS}/lib)
set(web_include ${WW_WEB_LIBS}/include)

# Debian's emscripten runs its JavaScript tools with Node, which finds their modules
# (acorn, ...) only in Debian's own folder for them.
set(WW_NODE_PATH /usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=${WW_NODE_PATH})

# Exceptions end at the engine's callback boundary and carry parse errors: they must be
# caught, which emscripten's default build does not do.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# Clang 14 finds the coroutine machinery only under std::experimental (engine/Compat.h).
add_compile_options(-Wno-deprecated-experimental-coroutine)

function(ww_web_import name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "INCLUDE;LIBS")
    add_library(${name} INTERFACE IMPORTED GLOBAL)
    # Searched before emscripten's own (older) SDL headers, which sit among the system ones.
    set_target_properties(${name} PROPERTIES SYSTEM OFF)
    if(arg_INCLUDE)
        target_include_directories(${name} INTERFACE ${arg_INCLUDE})
    endif()
    if(arg_LIBS)
        target_link_libraries(${name} INTERFACE ${arg_LIBS})
    endif()
endfunction()

ww_web_import(PkgConfig::SDL2 INCLUDE ${web_include}/SDL2
    LIBS ${web_lib}/libSDL2_ttf.a ${web_lib}/libfreetype.a ${web_lib}/libSDL2_mixer.a
    ${web_lib}/libSDL2_image.a ${web_lib}/libSDL2.a)
ww_web_import(PkgConfig::FONTCONFIG)
ww_web_import(OpenSSL::Crypto INCLUDE ${web_include} LIBS ${web_lib}/libcrypto.a)
ww_web_import(SQLite::SQLite3 INCLUDE ${web_include} LIBS ${web_lib}/libsqlite3.a)
ww_web_import(nlohmann_json::nlohmann_json INCLUDE ${WW_WEB_LIBS}/nlohmann)
ww_web_import(Threads::Threads)
ww_web_import(GTest::gtest INCLUDE ${web_include} LIBS ${web_lib}/libgtest.a)
ww_web_import(GTest::gmock INCLUDE ${web_include} LIBS ${web_lib}/libgmock.a)
ww_web_import(GTest::gtest_main LIBS ${web_lib}/libgtest_main.a)

# The fonts the game draws with, copied beside the page's build so they pack with it, and
# OpenDyslexic to choose (60 KB compressed). Andika stays out: at 690 KB compressed it would
# take the page past its transfer size goal, so the browser's settings do not offer it.
set(WW_WEB_FONTS
    /usr/share/fonts/truetype/open-sans/OpenSans-Semibold.ttf
    /usr/share/fonts/truetype/open-sans/OpenSans-Bold.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf
    /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf
    /usr/share/fonts/opentype/opendyslexic/OpenDyslexic-Regular.otf
    /usr/share/fonts/opentype/opendyslexic/OpenDyslexic-Bold.otf)
set(WW_WEB_FONT_DIR ${CMAKE_BINARY_DIR}/fonts)
file(MAKE_DIRECTORY ${WW_WEB_FONT_DIR})
foreach(font ${WW_WEB_FONTS})
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "${font} is missing: run scripts/install-deps")
    endif()
    file(COPY ${font} DESTINATION ${WW_WEB_FONT_DIR})
endforeach()

# A list of names that start with "$" survives no shell quoting: emcc reads it from a file.
file(WRITE ${CMAKE_BINARY_DIR}/default-library-funcs.json
    "[\"$autoResumeAudioContext\", \"$dynCall\"]")
set(web_common_links
    -sALLOW_MEMORY_GROWTH=1
    -sINITIAL_MEMORY=64MB
    "-sEXPORTED_RUNTIME_METHODS=['ccall','FS','UTF8ToString']"
    # SDL's audio needs these on the page, or the canvas stays black.
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/default-library-funcs.json)

function(ww_web_page)
    file(GLOB browser_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/*.cpp)
    list(REMOVE_ITEM browser_sources ${CMAKE_SOURCE_DIR}/src/app/web/main.cpp)
    target_sources(ww_app PRIVATE ${browser_sources})
    add_executable(wordwheel ${CMAKE_SOURCE_DIR}/src/app/web/main.cpp)
    target_link_libraries(wordwheel PRIVATE ww_app)
    set_target_properties(wordwheel PROPERTIES OUTPUT_NAME index SUFFIX .html
        RUNTIME_OUTPUT_DIRECTORY ${WW_WEB_OUT})
    set(shell ${CMAKE_SOURCE_DIR}/web/shell.html)
    set(glue ${CMAKE_SOURCE_DIR}/web/pre.js)
    target_link_options(wordwheel PRIVATE ${web_common_links}
        -lidbfs.js
        --shell-file ${shell}
        --pre-js ${glue}
        -sMINIFY_HTML=0
        "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
        "SHELL:--preload-file ${WW_WEB_FONT_DIR}@/fonts")
    set_property(TARGET wordwheel APPEND PROPERTY LINK_DEPENDS ${shell} ${glue})
endfunction()

# The engine and storage tests as wasm under Node, so a C++ piece the browser's toolchain
# lacks fails here and not in a player's browser. The backend's own tests need a window and
# the test helpers that start the real game need processes: both stay desktop-only.
function(ww_web_tests)
    add_library(ww_web_test_support STATIC ${CMAKE_SOURCE_DIR}/tests/support/EngineFixture.cpp
        ${CMAKE_SOURCE_DIR}/tests/support/TestBackend.cpp)
    target_include_directories(ww_web_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(ww_web_test_support PUBLIC ww_engine_ui ww_engine_sdl GTest::gtest
        GTest::gmock)
    target_compile_definitions(ww_web_test_support PUBLIC WW_TEST_ASSETS_DIR="/assets"
        WW_TEST_SOURCE_DIR="/" WW_TEST_SAMPLE=1)
    find_program(WW_NODE node REQUIRED)
    foreach(layer engine storage)
        file(GLOB layer_tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${layer}/*.cpp)
        add_executable(ww_${layer}_tests ${layer_tests})
        target_link_libraries(ww_${layer}_tests PRIVATE ww_${layer} ww_web_test_support
            GTest::gtest_main)
        target_link_options(ww_${layer}_tests PRIVATE ${web_common_links}
            -sNODERAWFS=0 -sEXIT_RUNTIME=1
            "SHELL:--embed-file ${CMAKE_SOURCE_DIR}/assets@/assets"
            "SHELL:--embed-file ${WW_WEB_FONT_DIR}@/fonts")
        add_test(NAME web_${layer}
            COMMAND ${WW_NODE} --no-experimental-fetch $<TARGET_FILE:ww_${layer}_tests>
                --gtest_brief=1)
        set_tests_properties(web_${layer} PROPERTIES ENVIRONMENT NODE_PATH=${WW_NODE_PATH})
    endforeach()
endfunction()
