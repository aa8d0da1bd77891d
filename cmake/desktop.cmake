# The game as Linux installs it:
#   bin/kagebashiri                         the program
#   share/kagebashiri/                      archives, font, example stages
#   share/applications/, share/metainfo/    the menu entry and the software-centre page
#   share/icons/hicolor/<N>x<N>/apps/       icons at 48, 128 and 256 pixels
# The installed program finds its data in share/kagebashiri beside bin/ and
# writes to the user's data folder (shell/game_folders.h).

set(KAGE_APP_ID "io.kagebashiri.UnitA")
set(KAGE_ICON_DIR "${CMAKE_BINARY_DIR}/icons")
# The heroine's portrait, cut to her face.
set(KAGE_ICON_SOURCE "${KAGE_CONTENT_DIR}/evx/ayune.png")
set(KAGE_ICON_CROP 25 18 250)

set(_icon_outputs)
foreach(size 48 128 256)
  list(APPEND _icon_outputs "${KAGE_ICON_DIR}/hicolor/${size}x${size}/apps/kagebashiri.png")
endforeach()
add_custom_command(
  OUTPUT ${_icon_outputs}
  COMMAND $<TARGET_FILE:icongen> --from "${KAGE_ICON_SOURCE}" --crop ${KAGE_ICON_CROP}
          --name kagebashiri --out "${KAGE_ICON_DIR}"
  DEPENDS icongen "${_placeholder_stamp}" "${CMAKE_SOURCE_DIR}/cmake/desktop.cmake"
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(desktop_icons ALL DEPENDS ${_icon_outputs})

include(GNUInstallDirs)
set(_share_game "${CMAKE_INSTALL_DATADIR}/kagebashiri")
install(TARGETS kagebashiri RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(FILES ${_archives} DESTINATION "${_share_game}")
install(FILES "${_font}" DESTINATION "${_share_game}/font")
# The example stages as compiled, never the ones the build folder's editor saved.
install(DIRECTORY "${KAGE_CONTENT_DIR}/stage/" DESTINATION "${_share_game}/stage" FILES_MATCHING PATTERN "*.stg")
install(FILES "${CMAKE_SOURCE_DIR}/dist/${KAGE_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_SOURCE_DIR}/dist/${KAGE_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
install(DIRECTORY "${KAGE_ICON_DIR}/hicolor" DESTINATION "${CMAKE_INSTALL_DATADIR}/icons")
