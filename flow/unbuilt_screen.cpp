/*
 * Draws a plain screen each frame with the given title and two fixed lines, and returns to the
 * title on a confirm or cancel press that LatchPress lets through.
 */
#include "flow/unbuilt_screen.h"

#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/menu_input.h"
#include "shell/scene_numbers.h"

void UnbuiltScreen(const char* title) {
    if (SceneInitDone == 0) {
        SceneInitDone = 1;
        KeyLatch = 1;   // the press that opened the screen does not close it
    }
    DrawRect(0, 0, 800, 600, MakeColour(8, 12, 20), 1);
    DrawText(60, 60, title, MakeColour(9, 176, 254));
    DrawText(60, 100, "この画面は準備中です。", MakeColour(255, 255, 255));
    DrawText(60, 130, "決定キーかキャンセルキーでタイトルへ戻ります。", MakeColour(160, 170, 190));
    bool pressed = ActionFlags[1] || ActionFlags[2];
    // Releasing the latch when neither key is down lets the next press count.
    if (!pressed) {
        ReleaseKeyLatch();
        return;
    }
    if (!LatchPress()) return;
    PlaySoundEffect(SoundCursorCancel);
    SwitchScene(SceneTitle);
}
