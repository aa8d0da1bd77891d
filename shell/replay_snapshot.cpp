// Taking the state a recording begins from, and putting it back for playback.
#include <cstring>

#include "flow/key_config.h"

#include "shell/assets.h"
#include "shell/replay_file.h"
#include "shell/scene_objects.h"

// Copies every game global a ReplayStart names, field by field; seed stays 0 for the caller to
// set.
ReplayStart CaptureReplayStart() {
    ReplayStart s;
    s.scene = SceneState;
    s.heroine = Heroine;
    s.costume = Costume;
    s.difficultyHard = DifficultyHard;
    s.saveSlot = SaveSlot;
    s.area = AreaNo;
    s.room = RoomNo;
    s.missionArea = MissionArea;
    s.missionRoom = MissionRoom;
    s.arrivalDoor = ArrivalDoor;
    s.startWithCutscene = StartWithCutscene;
    s.hp = PlayerHP;
    s.maxHp = PlayerMaxHP;
    s.ammoType = AmmoType;
    for (int i = 0; i < AmmoSlots; ++i) s.ammo[i] = AmmoCounts[i];
    for (int i = 0; i < MaterialSlots; ++i) s.materials[i] = MaterialCounts[i];
    for (int i = 0; i < GadgetSlots; ++i) s.gadgets[i] = GadgetCounts[i];
    s.equippedGadget = EquippedGadget;
    s.stashedGadget = StashedGadget;
    s.boxActive = BoxActive;
    s.timesDetected = TimesDetected;
    s.timesIncapacitated = TimesIncapacitated;
    s.targetsTotalBest = TargetsTotalBest;
    // KeyMap and KeyMapEdit are indexed 1..8 here; the file keeps them as 0..7.
    for (int k = 1; k <= 8; ++k) s.keyMap[k - 1] = KeyMap[k];
    s.autoSave = AutoSave;
    s.reducedEffects = ReducedEffects;
    s.keyLatch = KeyLatch;
    s.musicVolume = MusicVolume;
    s.soundVolume = SoundVolume;
    s.fullScreen = FullScreen;
    for (int k = 1; k <= 8; ++k) s.keyMapEdit[k - 1] = KeyMapEdit[k];
    s.menuCursor = MenuCursor;
    s.menuColumn = MenuColumn;
    s.menuRow = MenuRow;
    s.sceneSubState = SceneSubState;
    s.repeatCounter = RepeatCounter;
    s.repeatSkip = RepeatSkip;
    s.fadeLevel = FadeLevel;
    // Both records are copied whole, as bytes; the progress taken is SavedProgress, the committed
    // copy, not LiveProgress.
    std::memcpy(s.settingsRecord, SettingsRecord, SettingsRecordBytes);
    std::memcpy(s.savedProgress, SavedProgress, ProgressBytes);
    return s;
}

// Resets first and assigns after, so nothing the resets set survives over the start's values. Each
// narrowing cast matches a range NumberLines checks (0..255 for uint8_t fields, the int16 range
// for int16_t, 0..65535 for the counters), so values from a parsed file keep their value.
void ApplyReplayStart(const ReplayStart& s) {
    EndAllSceneObjects();
    ResetAll();
    ResetStageState();
    Heroine = uint8_t(s.heroine);
    Costume = uint8_t(s.costume);
    DifficultyHard = uint8_t(s.difficultyHard);
    SaveSlot = uint8_t(s.saveSlot);
    AreaNo = uint8_t(s.area);
    RoomNo = uint8_t(s.room);
    MissionArea = uint8_t(s.missionArea);
    MissionRoom = uint8_t(s.missionRoom);
    ArrivalDoor = int16_t(s.arrivalDoor);
    StartWithCutscene = uint8_t(s.startWithCutscene);
    PlayerHP = s.hp;
    PlayerMaxHP = s.maxHp;
    AmmoType = int16_t(s.ammoType);
    for (int i = 0; i < AmmoSlots; ++i) AmmoCounts[i] = int16_t(s.ammo[i]);
    for (int i = 0; i < MaterialSlots; ++i) MaterialCounts[i] = int16_t(s.materials[i]);
    for (int i = 0; i < GadgetSlots; ++i) GadgetCounts[i] = int16_t(s.gadgets[i]);
    EquippedGadget = uint8_t(s.equippedGadget);
    StashedGadget = uint8_t(s.stashedGadget);
    BoxActive = uint8_t(s.boxActive);
    TimesDetected = uint16_t(s.timesDetected);
    TimesIncapacitated = uint16_t(s.timesIncapacitated);
    TargetsTotalBest = uint16_t(s.targetsTotalBest);
    for (int k = 1; k <= 8; ++k) KeyMap[k] = s.keyMap[k - 1];
    AutoSave = uint8_t(s.autoSave);
    ReducedEffects = uint8_t(s.reducedEffects);
    KeyLatch = uint8_t(s.keyLatch);
    MusicVolume = s.musicVolume;
    SoundVolume = s.soundVolume;
    FullScreen = uint8_t(s.fullScreen);
    for (int k = 1; k <= 8; ++k) KeyMapEdit[k] = s.keyMapEdit[k - 1];
    MenuCursor = s.menuCursor;
    MenuColumn = s.menuColumn;
    MenuRow = s.menuRow;
    SceneSubState = s.sceneSubState;
    RepeatCounter = s.repeatCounter;
    RepeatSkip = int16_t(s.repeatSkip);
    FadeLevel = s.fadeLevel;
    std::memcpy(SettingsRecord, s.settingsRecord, SettingsRecordBytes);
    std::memcpy(SavedProgress, s.savedProgress, ProgressBytes);
    // The room attempt starts from the committed progress, since the file carries no separate live
    // copy.
    std::memcpy(LiveProgress, s.savedProgress, ProgressBytes);
    // Both stage-editor play flags are cleared; the recorder never starts a recording during test
    // play.
    EditorTestPlay = 0;
    PlayFromStageList = 0;
    LoadHeroineSheets();
    // Set last, with SceneInitDone 0, so the next frame sets the scene up from scratch: the same
    // not-yet-initialised room load the recorder starts at.
    SceneState = s.scene;
    SceneInitDone = 0;
}
