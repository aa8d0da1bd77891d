#include "flow/unlocks.h"

#include "flow/settings_file.h"
#include "platform/platform.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"
#include "story/cutscene.h"

namespace {

// Best targets destroyed over the whole ship that unlock the stealth
// camouflage: the second heroine's campaign has fewer targets.
constexpr int StealthTargetsFirstHeroine = 152;
constexpr int StealthTargetsSecondHeroine = 80;
constexpr int MostIncapacitationsForOptical = 10;

// Notice phases (SceneSubState) and their timing.
constexpr int NoticeShowing = 1;
constexpr int NoticeWaitingForConfirm = 2;
constexpr int NoticeFadingOut = 3;
constexpr int NoticeMinimumFrames = 100;   // the wait for confirm begins on the 101st frame
constexpr int NoticeFadeStep = 5;
constexpr int NoticeFadeDone = 250;

// Notice texts by number; 0 and 2 have none. The full-width spaces centre them.
const char* const NoticeTexts[10] = {
    nullptr,
    "　　　　　ハードモードがプレイ可能になりました。　　　　　",
    nullptr,
    "　　　　　　梢編がプレイ可能になりました。　　　　　　",
    "　　　　ステルス迷彩が最初から使用可能になりました。　　　",
    "梢編にて、ステルス迷彩が最初から使用可能になりました。",
    "　　　　無限リボンが最初から使用可能になりました。　　　　",
    "　梢編にて、無限リボンが最初から使用可能になりました。",
    "　　　　　光学迷彩最初から使用可能になりました。　　　　　",
    "　梢編にて、光学迷彩が最初から使用可能になりました。　",
};

// The current heroine's own byte of one of the three gadget unlocks.
int OwnFlag(int firstHeroineFlag) { return firstHeroineFlag + (Heroine ? SecondHeroineUnlockShift : 0); }

// Sets the flag when it is still clear; true when it was.
bool Unlock(int flag) {
    if (SettingsRecord[flag]) return false;
    SettingsRecord[flag] = 1;
    return true;
}

// The unlock rules in the order they are tried; the first that applies wins.
int FirstApplicableUnlock() {
    bool firstHeroineOnNormal = !DifficultyHard && Heroine == 0;
    if (firstHeroineOnNormal && Unlock(UnlockHardMode)) return 1;
    if (firstHeroineOnNormal && Unlock(UnlockSecondEpisode)) return 3;
    int second = Heroine ? 1 : 0;
    int threshold = Heroine ? StealthTargetsSecondHeroine : StealthTargetsFirstHeroine;
    if (TargetsTotalBest >= threshold && Unlock(OwnFlag(UnlockStealthCamouflage))) return 4 + second;
    if (TimesDetected == 0 && Unlock(OwnFlag(UnlockInfiniteRibbon))) return 6 + second;
    if (TimesIncapacitated <= MostIncapacitationsForOptical && Unlock(OwnFlag(UnlockOpticalCamouflage)))
        return 8 + second;
    return 0;
}

void NoticeSetUp() {
    SceneInitDone = 1;
    SceneSubState = NoticeShowing;
    MenuColumn = MenuRow = 0;
    LoadSceneImages();
    MenuCursor = ApplyNextUnlock();
    if (MenuCursor != 0) return;
    SceneSubState = 0;
    SwitchScene(SceneTitle);
    DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
    DrawImage(520, 420, LoadingPicture, 1);
}

}  // namespace

bool UnlockSet(int flag) { return flag >= 0 && flag < SettingsRecordBytes && SettingsRecord[flag] != 0; }

void GiveUnlockedGadgets() {
    if (UnlockSet(OwnFlag(UnlockStealthCamouflage))) GadgetCounts[GadgetStealthCamouflage] = 1;
    if (UnlockSet(OwnFlag(UnlockInfiniteRibbon))) GadgetCounts[GadgetInfiniteRibbon] = 1;
    if (UnlockSet(OwnFlag(UnlockOpticalCamouflage))) GadgetCounts[GadgetOpticalCamouflage] = 1;
}

int ApplyNextUnlock() {
    int notice = FirstApplicableUnlock();
    WriteSettings();
    return notice;
}

const char* UnlockNoticeText(int notice) { return notice >= 0 && notice < 10 ? NoticeTexts[notice] : nullptr; }

void EpilogueScene(uint32_t) {
    if (SceneInitDone != 0) return;
    SceneInitDone = 1;
    StartCutscene(new Cutscene(CutsceneStaffRoll));
}

void UnlockNotice(uint32_t) {
    if (SceneInitDone == 0) {
        NoticeSetUp();
        if (SceneState != SceneUnlockNotice) return;
    }
    if (const char* text = UnlockNoticeText(MenuCursor)) DrawText(200, 200, text, MakeColour(255, 255, 255));
    switch (SceneSubState) {
    case NoticeShowing:
        if (++MenuColumn > NoticeMinimumFrames) SceneSubState = NoticeWaitingForConfirm;
        break;
    case NoticeWaitingForConfirm:
        if (ActionFlags[1]) {
            SceneSubState = NoticeFadingOut;
            MenuRow = 0;
        }
        break;
    case NoticeFadingOut:
        MenuRow += NoticeFadeStep;
        SetBlendMode(BlendAlpha, MenuRow > 255 ? 255 : MenuRow);
        DrawRect(0, 0, 800, 600, MakeColour(0, 0, 0), 1);
        SetBlendMode(BlendOpaque, 0);
        if (MenuRow > NoticeFadeDone) SceneInitDone = 0;  // the rules run again next frame
        break;
    default:
        break;
    }
}
