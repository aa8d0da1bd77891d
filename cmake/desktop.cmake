# The game as Linux installs it:
#   bin/kagebashiri                         the program
#   share/kagebashiri/                      archives, font, example stages
#   share/applications/, share/metainfo/    the menu entry and the software-centre page
#   share/icons/hicolor/<N>x<N>/apps/       icons at 48, 128 and 256 pixels
#   share/kagebashiri/screenshots/          the software-centre page's screenshots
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

# Screenshots for the software-centre page, rendered by the headless runner
# from the game as built: the title, a room in play, the briefing's ship map
# and the stage editor with an example stage open. The metainfo names them at
# the game's web address (AppStream wants web addresses there); they are
# installed under share/kagebashiri/screenshots for publishing.
set(KAGE_SCREENSHOT_DIR "${CMAKE_BINARY_DIR}/screenshots")
set(_shot_runner $<TARGET_FILE:kagebashiri-headless>)
set(_shot_inputs "${CMAKE_SOURCE_DIR}/dist/screenshots")
set(_shot_home "${KAGE_SCREENSHOT_DIR}/editor-home")
set(_screenshots
  "${KAGE_SCREENSHOT_DIR}/title.png" "${KAGE_SCREENSHOT_DIR}/play.png"
  "${KAGE_SCREENSHOT_DIR}/briefing.png" "${KAGE_SCREENSHOT_DIR}/editor.png")
add_custom_command(
  OUTPUT ${_screenshots}
  COMMAND ${CMAKE_COMMAND} -E make_directory "${KAGE_SCREENSHOT_DIR}"
  COMMAND ${_shot_runner} --frames 200 --scene 5 --screenshot "${KAGE_SCREENSHOT_DIR}/title.png"
  COMMAND ${_shot_runner} --frames 140 --room 0 2 --input "${_shot_inputs}/play.input"
          --screenshot "${KAGE_SCREENSHOT_DIR}/play.png"
  COMMAND ${_shot_runner} --frames 90 --scene 12 --screenshot "${KAGE_SCREENSHOT_DIR}/briefing.png"
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${_shot_home}"
  COMMAND ${CMAKE_COMMAND} -E make_directory "${_shot_home}/data"
  COMMAND ${CMAKE_COMMAND} -E copy_directory "${KAGE_CONTENT_DIR}/stage" "${_shot_home}/stage"
  COMMAND ${_shot_runner} --frames 110 --scene 49 --home "${_shot_home}" --input "${_shot_inputs}/editor.input"
          --screenshot "${KAGE_SCREENSHOT_DIR}/editor.png"
  COMMAND ${CMAKE_COMMAND} -E rm -rf "${_shot_home}"
  DEPENDS kagebashiri-headless game_data ${_archives} "${_shot_inputs}/play.input" "${_shot_inputs}/editor.input"
          "${CMAKE_SOURCE_DIR}/cmake/desktop.cmake"
  COMMENT "Rendering the software-centre screenshots"
  VERBATIM)
add_custom_target(desktop_screenshots ALL DEPENDS ${_screenshots})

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
install(FILES ${_screenshots} DESTINATION "${_share_game}/screenshots")
