# `cmake --install`: the game, its streaming assets (packed tables, bundles, fonts)
# and a desktop entry with the game's icon, under the usual GNU folders:
#   <prefix>/bin/starfold
#   <prefix>/share/starfold/...          found by the game from <prefix>/bin
#   <prefix>/share/applications/starfold.desktop
#   <prefix>/share/icons/hicolor/scalable/apps/starfold.svg (and 256x256/apps/starfold.png)
include(GNUInstallDirs)

install(TARGETS starfold RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The game looks for its assets in ../share/starfold beside its bin folder.
install(DIRECTORY ${CMAKE_BINARY_DIR}/StreamingAssets/ DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/starfold
        PATTERN ".*" EXCLUDE)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/starfold.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/packaging/starfold.svg
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/scalable/apps)

# The icon as PNG for desktops without SVG icons, when rsvg-convert is there to draw it.
find_program(RSVG_CONVERT rsvg-convert)
if(RSVG_CONVERT)
    # Drawn into the streaming assets, where the window takes its icon from.
    set(STARFOLD_ICON_PNG ${CMAKE_BINARY_DIR}/StreamingAssets/starfold.png)
    add_custom_command(
        OUTPUT ${STARFOLD_ICON_PNG}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/StreamingAssets
        COMMAND ${RSVG_CONVERT} -w 256 -h 256 ${CMAKE_SOURCE_DIR}/packaging/starfold.svg -o ${STARFOLD_ICON_PNG}
        DEPENDS ${CMAKE_SOURCE_DIR}/packaging/starfold.svg
        COMMENT "Drawing the icon"
        VERBATIM)
    add_custom_target(starfold_icon ALL DEPENDS ${STARFOLD_ICON_PNG})
    add_dependencies(starfold starfold_icon)
    install(FILES ${STARFOLD_ICON_PNG} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/256x256/apps)
else()
    message(STATUS "rsvg-convert not found: the icon is installed as SVG only, the window has none")
endif()
