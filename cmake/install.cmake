# `cmake --install` puts the game where a Linux desktop finds it: the program, its baked content, a desktop
# entry and an icon under their freedesktop names. The playtest tool, the benchmarks and the tests stay behind.
include(GNUInstallDirs)

# The desktop entry, the icon and the window class share this name.
set(HALVEK_DESKTOP_NAME halvek)
set(HALVEK_ICON_SIZES 32 48 64 128 256)
set(HALVEK_ICON_ART App/Icon)
# Not share/halvek: under the prefix ~/.local that is the player's data folder, and its settings.json theirs.
set(HALVEK_CONTENT_DIR games/halvek)

# The program finds its content from where it lies, so the installed tree can be moved as a whole.
file(RELATIVE_PATH content_from_program ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/${HALVEK_CONTENT_DIR})
target_compile_definitions(app PRIVATE HALVEK_INSTALLED_CONTENT="${content_from_program}")

set(icons ${PROJECT_BINARY_DIR}/icons)
set(icon_files ${icons}/hicolor/scalable/apps/${HALVEK_DESKTOP_NAME}.svg)
foreach(size IN LISTS HALVEK_ICON_SIZES)
    list(APPEND icon_files ${icons}/hicolor/${size}x${size}/apps/${HALVEK_DESKTOP_NAME}.png)
endforeach()
file(GLOB_RECURSE palettes CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/content/*palettes.json)
add_custom_command(OUTPUT ${icon_files} COMMENT "Drawing the desktop icons" VERBATIM
                   DEPENDS bake ${PROJECT_SOURCE_DIR}/content/art/${HALVEK_ICON_ART}.svg
                           ${PROJECT_SOURCE_DIR}/content/art/style.css ${palettes}
                   COMMAND bake icons ${PROJECT_SOURCE_DIR}/content ${HALVEK_ICON_ART} ${HALVEK_DESKTOP_NAME}
                           ${icons} --sizes ${HALVEK_ICON_SIZES})
add_custom_target(desktop_icons ALL DEPENDS ${icon_files})

install(TARGETS halvek RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_BINARY_DIR}/content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/${HALVEK_CONTENT_DIR})
install(DIRECTORY ${icons}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The entry names the program by its full path, which is known only once `--prefix` has been given.
install(CODE "
    cmake_path(APPEND CMAKE_INSTALL_PREFIX ${CMAKE_INSTALL_BINDIR} halvek OUTPUT_VARIABLE program)
    set(CMAKE_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR})
    set(name ${HALVEK_DESKTOP_NAME})
    set(template ${PROJECT_SOURCE_DIR}/cmake/halvek.desktop.in)
    set(scratch ${PROJECT_BINARY_DIR}/desktop)
    include(${PROJECT_SOURCE_DIR}/cmake/desktop_entry.cmake)
")
# Whatever builds the game can install it.
add_dependencies(halvek desktop_icons)
