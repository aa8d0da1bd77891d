// The test program shuts the game down when its last test has run, as the game
// does when the player quits: every sound, picture, font and scene object a
// test loaded is released before the leak checker of a sanitizer build looks.
#include <gtest/gtest.h>

#include "platform/services.h"
#include "shell/frame_loop.h"

namespace {

class ShutDownAfterTheLastTest : public ::testing::Environment {
public:
    void TearDown() override {
        if (platform_internal::PlatformIsRunning()) Teardown();
    }
};

[[maybe_unused]] ::testing::Environment* const ShutDown =
    ::testing::AddGlobalTestEnvironment(new ShutDownAfterTheLastTest);

}  // namespace
