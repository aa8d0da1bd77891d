# Puts the editor's example stages into the game's stage folder, each only
# into a slot that holds no stage yet: a stage the player saved over an
# example is never replaced by a rebuild.
#   cmake -DFROM=<compiled stages> -DTO=<game>/stage -P example_stages.cmake
file(MAKE_DIRECTORY "${TO}")
file(GLOB _stages "${FROM}/*.stg")
foreach(_stage ${_stages})
  get_filename_component(_name "${_stage}" NAME)
  if(NOT EXISTS "${TO}/${_name}")
    file(COPY "${_stage}" DESTINATION "${TO}")
  endif()
endforeach()
