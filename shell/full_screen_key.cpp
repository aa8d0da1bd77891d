/*
 * Each odd count of key presses toggles window and full screen, then saves the choice.
 */
#include "shell/full_screen_key.h"

#include "flow/settings_file.h"
#include "platform/platform.h"
#include "shell/game_state.h"

void HandleFullScreenKey() {
    if (TakeFullScreenKeyPresses() % 2 == 0) return;
    FullScreen = FullScreen ? 0 : 1;
    ChangeWindowMode(FullScreen ? 0 : 1);
    WriteSettings();
}
