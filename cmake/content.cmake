# The game's data: generators write loose files into build/content/<folder>/,
# the placeholder tool fills in whatever no generator made yet, and akn-pack
# packs each folder into build/game/<folder>.akn.

file(GLOB KAGE_MANIFESTS CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/tools/manifest/*.txt")
set(KAGE_DATA_FOLDERS bin gsx csx evx efx bzx patch)
set(_generated_stamps)

if(KAGE_DATA_FROM)
  # Data borrowed from another build: its archives are copied as they are and
  # its loose files (KAGE_CONTENT_DIR points there) are only read.
  # That build must have finished: a missing archive stops this one.
  set(_placeholder_stamp "${KAGE_CONTENT_DIR}/.placeholders.stamp")
  set(_generated_stamps "${_placeholder_stamp}")
  set(_archives)
  foreach(folder ${KAGE_DATA_FOLDERS})
    set(archive "${KAGE_GAME_DIR}/${folder}.akn")
    add_custom_command(
      OUTPUT "${archive}"
      COMMAND ${CMAKE_COMMAND} -E copy "${KAGE_DATA_FROM}/game/${folder}.akn" "${archive}"
      DEPENDS "${KAGE_DATA_FROM}/game/${folder}.akn"
      COMMENT "Copying ${folder}.akn from ${KAGE_DATA_FROM}"
      VERBATIM)
    list(APPEND _archives "${archive}")
  endforeach()
else()
  # A generator target registers itself by name; it runs as
  #   <generator> --out build/content [its extra arguments]
  function(kage_run_generator target)
    if(TARGET ${target})
      set(stamp "${KAGE_CONTENT_DIR}/.${target}.stamp")
      get_target_property(extra_args ${target} KAGE_GENERATOR_ARGS)
      if(NOT extra_args)
        set(extra_args)
      endif()
      get_target_property(extra_deps ${target} KAGE_GENERATOR_DEPENDS)
      if(NOT extra_deps)
        set(extra_deps)
      endif()
      add_custom_command(
        OUTPUT "${stamp}"
        COMMAND $<TARGET_FILE:${target}> --out "${KAGE_CONTENT_DIR}" ${extra_args}
        COMMAND ${CMAKE_COMMAND} -E touch "${stamp}"
        DEPENDS ${target} ${extra_deps}
        COMMENT "Making game data with ${target}"
        VERBATIM)
      set(_generated_stamps ${_generated_stamps} "${stamp}" PARENT_SCOPE)
    endif()
  endfunction()

  kage_run_generator(artgen)
  kage_run_generator(soundgen)
  kage_run_generator(roomc)
  kage_run_generator(scriptc)

  set(_placeholder_stamp "${KAGE_CONTENT_DIR}/.placeholders.stamp")
  add_custom_command(
    OUTPUT "${_placeholder_stamp}"
    COMMAND $<TARGET_FILE:placeholders> --out "${KAGE_CONTENT_DIR}" ${KAGE_MANIFESTS}
    COMMAND ${CMAKE_COMMAND} -E touch "${_placeholder_stamp}"
    DEPENDS placeholders ${_generated_stamps} ${KAGE_MANIFESTS}
    COMMENT "Filling in placeholder data files"
    VERBATIM)

  set(_archives)
  foreach(folder ${KAGE_DATA_FOLDERS})
    set(archive "${KAGE_GAME_DIR}/${folder}.akn")
    add_custom_command(
      OUTPUT "${archive}"
      COMMAND ${CMAKE_COMMAND} -E make_directory "${KAGE_CONTENT_DIR}/${folder}"
      COMMAND $<TARGET_FILE:akn-pack> pack "${archive}" "${KAGE_CONTENT_DIR}/${folder}"
      DEPENDS akn-pack "${_placeholder_stamp}"
      COMMENT "Packing ${folder}.akn"
      VERBATIM)
    list(APPEND _archives "${archive}")
  endforeach()
endif()

set(_font "${KAGE_GAME_DIR}/font/ipag.ttf")
if(NOT EXISTS "${KAGE_FONT_SOURCE}")
  message(FATAL_ERROR "The Japanese font ${KAGE_FONT_SOURCE} is missing: install fonts-ipafont-gothic (see README)")
endif()
add_custom_command(
  OUTPUT "${_font}"
  COMMAND ${CMAKE_COMMAND} -E copy "${KAGE_FONT_SOURCE}" "${_font}"
  DEPENDS "${KAGE_FONT_SOURCE}"
  COMMENT "Copying the game font"
  VERBATIM)

# The editor's example stages (compiled by roomc) go beside the program as
# plain files, into slots that are still empty.
set(_example_stages_stamp "${CMAKE_BINARY_DIR}/content/.example_stages.stamp")
add_custom_command(
  OUTPUT "${_example_stages_stamp}"
  COMMAND ${CMAKE_COMMAND} -DFROM=${KAGE_CONTENT_DIR}/stage -DTO=${KAGE_GAME_DIR}/stage
          -P "${CMAKE_SOURCE_DIR}/cmake/example_stages.cmake"
  COMMAND ${CMAKE_COMMAND} -E touch "${_example_stages_stamp}"
  DEPENDS ${_generated_stamps} "${CMAKE_SOURCE_DIR}/cmake/example_stages.cmake"
  COMMENT "Placing the editor's example stages"
  VERBATIM)

add_custom_target(game_data ALL DEPENDS ${_archives} "${_font}" "${_example_stages_stamp}")
add_dependencies(kagebashiri game_data)
