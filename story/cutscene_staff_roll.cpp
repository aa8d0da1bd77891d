// The staff roll: a picture of the finished story beside each page of
// credits, page after page, then the music fades out and the unlock notices
// follow. The story-cleared mark is written to the slot before any credit
// shows, so a player who quits during the roll keeps it.
#include "flow/save_data.h"
#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/save_record.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"
#include "story/cutscene_steps.h"

namespace {

constexpr int LastPage = 11;
constexpr int PictureWidth = 280, PictureHeight = 200;

void StaffRollStart(Cutscene& c) {
    c.firstFrame = 0;
    c.step = 0;
    c.page = 0;
    c.textY = 0;
    c.textAlpha = c.pictureAlpha = 0;
    SavedProgress[SaveStoryCleared] = 1;
    WriteSaveData(SaveSlotPath(SaveSlot), 1);
    PlayBgm("bzx/staff.ogg", PlayLoop);
}

// The credits of the page (page 0's text is twice as high) and its picture.
void DrawPage(const Cutscene& c) {
    SetBlendMode(BlendAlpha, c.textAlpha);
    if (c.page == 0) DrawImageRegion(400, 250 + c.textY, 0, 0, 400, 200, c.image[0], 1, 0);
    else DrawImageRegion(400, 300 + c.textY, 0, c.page * 100, 400, 100, c.image[0], 1, 0);
    SetBlendMode(BlendAlpha, c.pictureAlpha);
    DrawImageRegion(100, 100, (c.page % 3) * PictureWidth, (c.page / 3) * PictureHeight, PictureWidth,
                    PictureHeight, c.image[1], 1, 0);
    SetBlendMode(BlendOpaque, 0);
}

void NextPageOrFadeMusic(Cutscene& c) {
    if (c.page < LastPage) {
        c.textY = 0;
        c.textAlpha = 0;
        c.page = static_cast<int16_t>(c.page + (c.page == 0 ? 2 : 1));
        c.step = 0;
        c.stepTimer = 0;
        return;
    }
    c.musicVolume = 255;
    c.NextStep();
}

void FadeMusicToNotices(Cutscene& c) {
    c.musicVolume -= 2;
    SetFadedMusicVolume(c.musicVolume);
    if (c.musicVolume >= 2) return;
    StopMusic();
    SwitchScene(SceneUnlockNotice);
    EndCutscene();
}

}  // namespace

void StaffRollFrame(Cutscene& c) {
    if (c.firstFrame) StaffRollStart(c);
    if (c.step < 7) DrawPage(c);
    switch (c.step) {
    case 0: Wait(c, 50); break;
    case 1:
        c.pictureAlpha += 5;
        if (c.pictureAlpha > 250) {
            c.pictureAlpha = 255;
            c.NextStep();
        }
        break;
    case 2:
        c.textY -= 1;
        c.textAlpha += 5;
        if (c.textAlpha >= 255) {
            c.textAlpha = 255;
            c.NextStep();
        }
        break;
    case 3: Wait(c, 200); break;
    case 4:
        c.textY -= 1;
        c.textAlpha -= 5;
        if (c.textAlpha < 5) {
            c.textAlpha = 0;
            c.NextStep();
        }
        break;
    case 5:
        c.pictureAlpha -= 5;
        if (c.pictureAlpha < 5) {
            c.pictureAlpha = 0;
            c.NextStep();
        }
        break;
    case 6: NextPageOrFadeMusic(c); break;
    case 7: FadeMusicToNotices(c); break;
    default: break;
    }
}
