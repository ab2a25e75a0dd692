# The minimal SDL2 page that the browser benchmark times the game's start-up against: the
# same libraries and link options as the game's page, one packaged font, into build/web-bench/.
enable_language(C)
set(CMAKE_C_LINKER_LAUNCHER ${CMAKE_CXX_LINKER_LAUNCHER})
# Built by make bench only.
add_executable(minimal_page EXCLUDE_FROM_ALL ${CMAKE_SOURCE_DIR}/bench/web/minimal.c)
target_link_libraries(minimal_page PRIVATE PkgConfig::SDL2)
set_target_properties(minimal_page PROPERTIES OUTPUT_NAME minimal SUFFIX .html
    RUNTIME_OUTPUT_DIRECTORY ${CMAKE_SOURCE_DIR}/build/web-bench)
target_link_options(minimal_page PRIVATE ${web_common_links} -sMINIFY_HTML=0
    --preload-file ${WW_WEB_FONT_DIR}/OpenSans-Semibold.ttf@/fonts/OpenSans-Semibold.ttf)
