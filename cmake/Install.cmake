# Desktop integration. Everything a desktop looks up is named by WW_APP_ID, the game's
# reverse-DNS id.

# The icons are the home screen's emblem drawn by the game's own renderer, once per size.
add_executable(wordwheel_icon tools/icon/main.cpp)
target_link_libraries(wordwheel_icon PRIVATE ww_scenes)
set(WW_ICON_SIZES 16 24 32 48 64 128 256)
set(WW_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(icon_files)
foreach(size ${WW_ICON_SIZES})
    list(APPEND icon_files ${WW_ICON_DIR}/${size}x${size}/apps/${WW_APP_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_files}
    COMMAND ${CMAKE_COMMAND} -E env
        LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0
        $<TARGET_FILE:wordwheel_icon> ${WW_ICON_DIR} ${WW_APP_ID} ${WW_ICON_SIZES}
    DEPENDS wordwheel_icon
    COMMENT "Drawing the application icons")
add_custom_target(icons ALL DEPENDS ${icon_files})
