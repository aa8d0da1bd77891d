#include "tools/soak/soak_input.h"

#include "platform/platform.h"
#include "shell/scene_numbers.h"

namespace {

constexpr uint32_t Directions[4] = {PadUp, PadDown, PadLeft, PadRight};
constexpr uint32_t Buttons[10] = {PadZ, PadX, PadC, PadA, PadS, PadD, PadQ, PadW, PadSpace, PadZ};

bool InRoom(int scene) { return scene == ScenePlay || scene == SceneTestPlay; }
bool InEditor(int scene) { return scene == SceneEditorStageList || scene == SceneEditor; }

}  // namespace

void SoakInput::NewRun(int scene) {
    SoakFrame f;
    f.mouseX = held_.mouseX;
    f.mouseY = held_.mouseY;
    if (Chance(25)) {
        framesLeft_ = Between(1, 6);   // a pause between presses, so menus see each press anew
        held_ = f;
        return;
    }
    if (InRoom(scene)) {
        if (Chance(75)) f.pad |= Directions[Between(0, 3)];
        for (uint32_t button : Buttons)
            if (Chance(12)) f.pad |= button;
        framesLeft_ = Between(2, 60);
    } else if (InEditor(scene)) {
        f.mouseX = Between(0, 799);
        f.mouseY = Between(0, 599);
        f.mouseButtons = Chance(60) ? 1 : (Chance(20) ? 2 : 0);
        f.wheel = Chance(10) ? Between(-2, 2) : 0;
        if (Chance(15)) f.pad |= Directions[Between(0, 3)];
        if (Chance(4)) f.pad |= PadX;
        framesLeft_ = Between(1, 4);
    } else {
        const int pick = Between(0, 99);
        // Confirm more often than cancel, so the input goes deeper into the
        // game (save screen, briefing, rooms) as often as it backs out.
        if (pick < 40) f.pad = Directions[Between(0, 3)];
        else if (pick < 90) f.pad = PadZ;
        else if (pick < 96) f.pad = PadX;
        else f.pad = Buttons[Between(0, 9)];
        f.mouseX = Between(0, 799);
        f.mouseY = Between(0, 599);
        f.mouseButtons = Chance(5) ? 1 : 0;
        framesLeft_ = Between(1, 8);
    }
    held_ = f;
}

SoakFrame SoakInput::Next(int scene) {
    if (framesLeft_ <= 0) NewRun(scene);
    --framesLeft_;
    SoakFrame f = held_;
    held_.wheel = 0;   // wheel notches arrive on the first frame of a run only
    return f;
}
