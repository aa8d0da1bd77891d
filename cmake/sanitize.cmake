# A build with AddressSanitizer and UndefinedBehaviorSanitizer: every program of
# the tree (game, runner, tools, tests) stops at its first report, so a report
# fails the build step or the test that met it. scripts/sanitize.sh builds and
# runs such a tree with the leak checker on.
option(KAGE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(KAGE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# The fuzz tree (clang): the same sanitizers, with libFuzzer's coverage, and
# the fuzz targets of tools/fuzz. scripts/fuzz.sh builds and runs it.
option(KAGE_FUZZ "Build the libFuzzer targets (clang)" OFF)
if(KAGE_FUZZ)
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
