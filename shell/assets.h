// The asset catalogue: every image and sound slot of the game and when each
// is loaded. Sounds load once in scene 0 and live for the whole run; images
// come in a resident group (heroine sheets, item sheet, loading picture), a
// scene group reloaded by each scene's set-up, the area's tile sheets and the
// enemy sheets. A slot holds -1 after a failed load (and 0 once freed); the
// platform draws and plays nothing for either.
#pragma once

#include <cstdint>

constexpr int SoundCount = 38;
extern int Sound[SoundCount];

// Sound slots by what they are played for.
enum SoundId {
    SoundMetalShot = 0, SoundFootstep = 1, SoundFootstep2 = 2, SoundShotHitsBlock = 3,
    SoundSuppressedShot = 4, SoundGun3 = 5, SoundElectric = 6, SoundWeaponReady = 7,
    SoundEndBullet = 8, SoundTargetBroken = 9, SoundSpark = 10, SoundReload = 11,
    SoundDoor = 12, SoundNotice = 13, SoundEquipment = 14, SoundHeroineHit = 15,
    SoundItemGet1 = 16, SoundCursorConfirm = 17, SoundCursorMove = 18, SoundCursorCancel = 19,
    SoundExplosion = 20, SoundPickup = 21, SoundSniper = 22, SoundHeavyShot = 23,
    SoundSteelBroken = 24, SoundGadgetChange = 25, SoundLaser = 26, SoundBombExplosion = 27,
    SoundSp12 = 28, SoundModule = 29, SoundJammer = 30, SoundGlass = 31,
    SoundTranquilliserShot = 32, SoundPulseShot = 33, SoundBulletMaking = 34, SoundRation = 35,
    SoundWireShot = 36, SoundWireHit = 37,
};

// Resident images: the heroine's sheets (indices 1..3), the item sheet, the loading picture.
extern int HeroineSheet[4];
extern int HeroineGogglesSheet[4];
extern int ItemSheet;
extern int LoadingPicture;

// Scene images, one slot per file; LoadSceneImages loads the ones the current
// scene needs and frees the others.
enum SceneImageId {
    ImgLogo,            // gsx/ef_01.png
    ImgTitle,           // gsx/title/title_1.png
    ImgBigNvg,          // gsx/big_nvg.png
    ImgBigNvgLight,     // gsx/big_nvg_l.png
    ImgTitleLine,       // gsx/title_line.png
    ImgMenuFrames,      // gsx/briefing11.png: menu plates, highlights, glow
    ImgBriefingStr,     // gsx/briefing_str.png
    ImgTargets,         // gsx/mato.png
    ImgBullet1,         // gsx/bullet01.png
    ImgInterface,       // patch/ui_01.png
    ImgSpark,           // gsx/spark.png
    ImgBullet2,         // gsx/bullet02.png
    ImgPlasma,          // gsx/plasma.png
    ImgSpark2,          // gsx/spark02.png
    ImgNumbers,         // gsx/num.png
    ImgExplosion1,      // gsx/exp01.png
    ImgResult,          // gsx/result.png
    ImgExplosion2,      // gsx/exp02.png
    ImgTrAll,           // gsx/tr_all.png
    ImgTrAll2,          // gsx/tr_all_02.png
    ImgLight,           // gsx/light.png
    ImgPauseWindow,     // patch/pause_w.png
    ImgOboro,           // gsx/oboro.png
    ImgLaser,           // gsx/laser.png
    ImgSelectLine,      // gsx/select_line.png
    ImgLight2,          // gsx/light02.png
    ImgFire,            // gsx/fire.png
    ImgJammer,          // gsx/jamar.png
    ImgGas,             // gsx/gas.png
    ImgPulse,           // gsx/pulse.png
    ImgBriefing1,       // gsx/briefing01.png
    ImgBriefing2,       // gsx/briefing02.png
    ImgBriefing3,       // gsx/briefing03.png
    ImgBriefing4,       // gsx/briefing04.png
    ImgStatusPanel,     // gsx/st_panel.png
    ImgCursor,          // gsx/cursor.png
    ImgBriefingLine,    // gsx/briefing_line.png
    ImgBriefingBack,    // gsx/briefing_back.png
    ImgWind,            // evx/wind.png
    ImgOption,          // gsx/option.png
    ImgOption2,         // gsx/option02.png
    ImgOption3,         // gsx/option03.png
    ImgMenuBack,        // gsx/menu_back.png
    SceneImageCount
};
extern int SceneImage[SceneImageCount];
const char* SceneImagePath(SceneImageId id);

// Play-scene backgrounds (drawn by the camera and backgrounds code).
extern int BackgroundA, BackgroundB, BackgroundC, BackgroundD;

// Tile sheets of the current area, in the order of TileSheetNames, and the
// two decoration sheets of the first area.
constexpr int TileSheetCount = 32;
extern int TileSheet[TileSheetCount];
extern int DecorSheet[2];
extern const char* const TileSheetNames[TileSheetCount];

// Enemy sheets, loaded for the kinds present in the room (all in the editor).
enum EnemySheetId {
    SheetInfantry1, SheetInfantry2, SheetInfantry3, SheetInfantry4,
    SheetCamera, SheetGunCamera, SheetTurret, SheetBomb, SheetFlower, SheetLaserPointer,
    SheetDischargeTube, SheetSlime, SheetFairy1, SheetFairy2, SheetDrone,
    EnemySheetCount
};
extern int EnemySheet[EnemySheetCount];

// Frees the six heroine slots and loads the sheets of the current heroine and costume.
void LoadHeroineSheets();
// Frees the resident slots, then loads the heroine sheets, the item sheet and the loading picture.
void LoadResidentImages();
// Frees every scene-group slot, then loads what SceneState needs.
void LoadSceneImages();
// Enemy kinds 1..18 placed in the current room; the room loader fills it.
extern bool RoomEnemyKinds[19];
// Loads the enemy sheets for the kinds present in the room, or all of them
// when all is 1 (the editor). A sheet goes only into an empty slot.
void LoadEnemySheets(int all);
// Frees the 32 tile slots and loads those of the current area (and the
// decoration sheets in the first area).
void LoadTileSheets();

// Starts a streamed music track (PlayOnce or PlayLoop), then applies MusicVolume.
void PlayBgm(const char* path, int playType);
// Plays a sound effect slot once from the start, in the background.
void PlaySoundEffect(int soundId);

// Scene 0: starts reading the music, then the logo (scene 3). The resident
// images and the sounds (at SoundVolume) load while the logo shows; see
// ContinueStartUpLoading.
void AssetLoadingScene(uint32_t pad);
// Called each frame before the scene runs: during the logo, loads the next
// piece of what start-up left for it; in any other scene, everything still
// left, so that scene finds the heroine sheets and the sounds in place.
void ContinueStartUpLoading();
