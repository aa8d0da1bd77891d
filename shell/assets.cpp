/*
 * Owns the handles of every image, sound and music track the game uses, and the file tables they
 * load from; a positive handle marks a loaded slot and 0 an empty one. LoadSceneImages frees the
 * per-scene images and loads the set that SceneState calls for, while the heroine sheets, item
 * sheet, loading picture, sounds and font glyphs stay loaded across scenes. AssetLoadingScene
 * prepares every music track, frees those resident assets, resets the three piece cursors to 0 and
 * switches to the logo scene. ContinueStartUpLoading then loads one piece per logo frame, or
 * everything still pending at once when another scene runs.
 */
#include "shell/assets.h"

#include <cstdio>
#include <initializer_list>

#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"

// Sound handles by sound id, loaded from SoundFiles; 0 marks a sound not loaded yet.
int Sound[SoundCount];
// Only indexes 1..3 of the heroine and goggles sheets are loaded or freed here.
int HeroineSheet[4];
int HeroineGogglesSheet[4];
int ItemSheet = 0;
int LoadingPicture = 0;
int SceneImage[SceneImageCount];
int BackgroundA = 0, BackgroundB = 0, BackgroundC = 0, BackgroundD = 0;
int TileSheet[TileSheetCount];
int DecorSheet[2];
int EnemySheet[EnemySheetCount];
// Indexed by enemy kind 0..18; LoadEnemySheets(0) loads an optional sheet only when one of its
// kinds is marked.
bool RoomEnemyKinds[19];

// File stems for LoadTileSheets, which builds csx/<folder>/<name>.png; in area 0 the entry "10"
// becomes csx/1/10.png.
const char* const TileSheetNames[TileSheetCount] = {
    "10", "11", "20", "21", "25", "30", "35", "38", "41", "44", "47",
    "56", "58", "59", "60", "61", "64", "65", "66", "75", "77", "79",
    "82", "83", "86", "89", "90", "91", "99", "130", "190", "1",
};

namespace {

// Indexed by sound id; LoadSoundPiece loads them in groups of four, in this order.
const char* const SoundFiles[SoundCount] = {
    "efx/00_gun_01.wav", "efx/01_foot_01.wav", "efx/02_foot_02.wav", "efx/03_b_clash_01.wav",
    "efx/04_gun_02.wav", "efx/05_gun_03.wav", "efx/06_elect_01.mp3", "efx/07_gun_set_01.wav",
    "efx/08_end_bullet_01.wav", "efx/09_mato_01.wav", "efx/10_spark.wav", "efx/11_reload_01.wav",
    "efx/12_door_01.wav", "efx/13_look_01.wav", "efx/14_weapon_change_01.wav",
    "efx/15_damage_01.wav", "efx/16_item_get_01.wav", "efx/17_cursor_01.wav",
    "efx/18_cursor_02.wav", "efx/19_cursor_03.wav", "efx/20_exp_01.wav",
    "efx/21_item_get_02.wav", "efx/22_snipe_01.wav", "efx/23_gun_04.wav", "efx/24_tekkou.wav",
    "efx/25_gadget_change.wav", "efx/26_laser.wav", "efx/27_bomb_exp.wav", "efx/28_sp12.wav",
    "efx/29_module.wav", "efx/30_jamar.wav", "efx/31_glass.wav", "efx/32_gun_05.wav",
    "efx/33_gun_06.wav", "patch/34_bullet_make.wav", "patch/35_ration.wav", "patch/36_wire.wav",
    "patch/37_wire_hit.wav",
};

// Indexed by SceneImageId, so the order must match that enum: LoadScene and SceneImagePath both
// index this table by id.
const char* const SceneImageFiles[SceneImageCount] = {
    "gsx/ef_01.png", "gsx/title/title_1.png", "gsx/big_nvg.png", "gsx/big_nvg_l.png",
    "gsx/title_line.png", "gsx/briefing11.png", "gsx/briefing_str.png", "gsx/mato.png",
    "gsx/bullet01.png", "patch/ui_01.png", "gsx/spark.png", "gsx/bullet02.png", "gsx/plasma.png",
    "gsx/spark02.png", "gsx/num.png", "gsx/exp01.png", "gsx/result.png", "gsx/exp02.png",
    "gsx/tr_all.png", "gsx/tr_all_02.png", "gsx/light.png", "patch/pause_w.png", "gsx/oboro.png",
    "gsx/laser.png", "gsx/select_line.png", "gsx/light02.png", "gsx/fire.png", "gsx/jamar.png",
    "gsx/gas.png", "gsx/pulse.png", "gsx/briefing01.png", "gsx/briefing02.png",
    "gsx/briefing03.png", "gsx/briefing04.png", "gsx/st_panel.png", "gsx/cursor.png",
    "gsx/briefing_line.png", "gsx/briefing_back.png", "evx/wind.png", "gsx/option.png",
    "gsx/option02.png", "gsx/option03.png", "gsx/menu_back.png",
};

const char* const EnemySheetFiles[EnemySheetCount] = {
    "gsx/enemy_01.png", "gsx/enemy_02.png", "gsx/enemy_03.png", "gsx/enemy_04.png",
    "gsx/camera01.png", "gsx/camera02.png", "gsx/turret.png", "gsx/enemy_bomb.png",
    "gsx/enemy_mad.png", "patch/enemy_pointa.png", "gsx/ele01.png", "gsx/enemy_slaim.png",
    "gsx/enemy_yousei_1.png", "gsx/enemy_yousei_2.png", "gsx/camera03.png",
};

// Every music track the game streams, read and checked on a worker thread from
// start-up on, so that no track (the alert music above all) is read on the
// play thread when it starts.
const char* const MusicFiles[] = {
    "bzx/warning.ogg", "bzx/title.ogg", "bzx/briefing.ogg", "bzx/stage_01.ogg", "bzx/stage_02.ogg",
    "bzx/stage_0304.ogg", "bzx/stage_05.ogg", "bzx/stage_06.ogg", "bzx/stage_07.ogg", "bzx/stage_08.ogg",
    "bzx/stage_m.ogg", "bzx/cleare.ogg", "bzx/gameover.ogg", "bzx/event.ogg", "bzx/wind.ogg",
    "bzx/end.ogg", "bzx/staff.ogg", "evx/openning.ogg", "evx/heli.ogg",
};

// Heroine sheets 1..3 by heroine and costume; goggles sheets by heroine.
const char* const HeroineFiles[2][2][3] = {
    {{"gsx/ayune1.png", "gsx/ayune2.png", "gsx/ayune3.png"},
     {"patch/m_ayune1.png", "gsx/m_ayune2.png", "gsx/m_ayune3.png"}},
    {{"patch/kozue1.png", "gsx/kozue2.png", "gsx/kozue3.png"},
     {"patch/o_kozue1.png", "gsx/o_kozue2.png", "gsx/o_kozue3.png"}},
};
// Goggles sheets depend only on the heroine, so a costume change keeps the same three.
const char* const GogglesFiles[2][3] = {
    {"gsx/g_ayune1.png", "gsx/g_ayune2.png", "gsx/g_ayune3.png"},
    {"gsx/g_kozue1.png", "gsx/g_kozue2.png", "gsx/g_kozue3.png"},
};

// Frees an image slot and marks it empty.
void FreeSlot(int& slot) {
    // Handles of 0 or below count as empty and are not deleted.
    if (slot > 0) DeleteImage(slot);
    slot = 0;
}

// Always replaces: the old image is deleted first even when the same path is loaded again, unlike
// LoadScene, which keeps an image already loaded.
void LoadInto(int& slot, const char* path) {
    FreeSlot(slot);
    slot = LoadImage(path);
}

void LoadScene(SceneImageId id) {
    if (SceneImage[id] <= 0) SceneImage[id] = LoadImage(SceneImageFiles[id]);
}

void LoadScenes(std::initializer_list<SceneImageId> ids) {
    for (auto id : ids) LoadScene(id);
}

// The four parallax layers of the area (and room) being played.
void LoadBackgrounds() {
    // Layers an area does not name stay empty, because LoadSceneImages freed all four before this
    // runs; area 5, for instance, shows only BackgroundA.
    int area = AreaNo;
    if (area == 1 && RoomNo == 10) area = 5;  // this one hall of the second area looks like a lab
    switch (area) {
    case 0:
        LoadInto(BackgroundA, "gsx/back03.png");
        LoadInto(BackgroundB, "evx/moon.png");
        LoadInto(BackgroundC, "gsx/star.png");
        break;
    case 1:
        LoadInto(BackgroundA, "gsx/back_stage_02_1.jpg");
        LoadInto(BackgroundB, "gsx/back_stage_02_2.png");
        break;
    case 2:
        LoadInto(BackgroundA, "gsx/back_stage_03_1.jpg");
        LoadInto(BackgroundB, "gsx/sun.png");
        LoadInto(BackgroundC, "gsx/sun2.png");
        LoadInto(BackgroundD, "gsx/back_stage_03_2.png");
        break;
    case 3:
        // Rooms 0 and 1 of area 3 fill layers A and B, later rooms C and D, never all four.
        if (RoomNo <= 1) {
            LoadInto(BackgroundA, "gsx/back_stage_04_1.jpg");
            LoadInto(BackgroundB, "gsx/back_stage_04_2.png");
        } else {
            LoadInto(BackgroundC, "gsx/back_stage_04_3.jpg");
            LoadInto(BackgroundD, "gsx/back_stage_04_4.png");
        }
        break;
    case 4:
        LoadInto(BackgroundA, "gsx/back_stage_05_1.png");
        LoadInto(BackgroundB, "gsx/back_stage_05_2.png");
        LoadInto(BackgroundC, "gsx/back_stage_03_1.jpg");
        break;
    case 5:
        LoadInto(BackgroundA, "gsx/back_stage_06_1.jpg");
        break;
    case 6:
        LoadInto(BackgroundA, "gsx/back_stage_07_1.jpg");
        break;
    case 7:
        if (RoomNo == 5) {  // the deck under the moon again
            LoadInto(BackgroundA, "gsx/back03.png");
            LoadInto(BackgroundB, "evx/moon.png");
            LoadInto(BackgroundC, "gsx/star.png");
        } else {
            LoadInto(BackgroundA, "gsx/back_stage_07_1.jpg");
            LoadInto(BackgroundB, "gsx/back_stage_08_2.png");
            LoadInto(BackgroundC, "gsx/back_stage_08_3.png");
            LoadInto(BackgroundD, "gsx/back_stage_08_4.png");
        }
        break;
    default:
        LoadInto(BackgroundA, "gsx/back03.png");
        LoadInto(BackgroundB, "gsx/back02.png");
        break;
    }
}

// What start-up loads while the logo shows: the heroine sheets, the item
// sheet, the loading picture, the sound effects and the font's printable
// ASCII glyphs (so that the first pause menu or message box does not render
// its letters in the middle of play), none of which the logo uses. One
// piece is loaded per logo frame, each far inside the frame's budget;
// whatever is left when the logo ends (or when a scene other than the logo
// comes first) is loaded at once, before that scene runs.
constexpr int HeroinePieces = 6;               // three sheets and their goggles versions
constexpr int SoundsPerPiece = 4;
constexpr int ImagePieces = HeroinePieces + 2;  // then the item sheet and the loading picture
// Ceiling division, so a final group smaller than four still gets its own piece.
constexpr int SoundPieces = (SoundCount + SoundsPerPiece - 1) / SoundsPerPiece;
constexpr int GlyphsPerPiece = 16;
constexpr int FirstPrintable = 0x20, LastPrintable = 0x7E;
// The 95 printable codes 0x20..0x7E give (94 + 16) / 16 = 6 pieces: five of 16 glyphs and a last
// one of 15, from 0x70 to 0x7E.
constexpr int GlyphPieces = (LastPrintable - FirstPrintable + GlyphsPerPiece) / GlyphsPerPiece;
// Each cursor is the next piece to load; a cursor equal to its count means nothing is pending,
// until AssetLoadingScene resets them to 0.
int g_nextImagePiece = ImagePieces;   // ImagePieces: none pending
int g_nextSoundPiece = SoundPieces;   // SoundPieces: none pending
int g_nextGlyphPiece = GlyphPieces;   // GlyphPieces: none pending

void LoadImagePiece(int piece) {
    if (piece < HeroinePieces) {
        // Even pieces load the body sheets, odd ones the goggles versions, with sheet i = 1 +
        // piece / 2: piece 3 loads goggles sheet 2.
        const int h = Heroine ? 1 : 0, c = Costume ? 1 : 0, i = 1 + piece / 2;
        if (piece % 2 == 0) LoadInto(HeroineSheet[i], HeroineFiles[h][c][i - 1]);
        else LoadInto(HeroineGogglesSheet[i], GogglesFiles[h][i - 1]);
    } else if (piece == HeroinePieces) {
        LoadInto(ItemSheet, "patch/item.png");
    } else {
        LoadInto(LoadingPicture, "gsx/load.png");
    }
}

void LoadSoundPiece(int piece) {
    // The bound i < SoundCount stops the last piece short when the sound count is not a multiple
    // of four; each sound gets the current SoundVolume as it loads.
    for (int i = piece * SoundsPerPiece; i < (piece + 1) * SoundsPerPiece && i < SoundCount; ++i) {
        Sound[i] = LoadSound(SoundFiles[i], 3);
        SetSoundVolume(SoundVolume, Sound[i]);
    }
}

// Measuring text renders its glyphs into the font's glyph cache, in the size
// and weight set at start-up, which the menus draw in.
void LoadGlyphPiece(int piece) {
    // Zero-filled with one spare byte, so the string stays terminated even when all 16 letters are
    // used.
    char letters[GlyphsPerPiece + 1] = {};
    int count = 0;
    for (int c = FirstPrintable + piece * GlyphsPerPiece; c <= LastPrintable && count < GlyphsPerPiece; ++c)
        letters[count++] = static_cast<char>(c);
    GetTextWidth(letters);
}

// Loads one pending piece; false when none was pending.
bool LoadNextStartUpPiece() {
    // Images come first, then sounds, then glyphs, and each call loads only one piece, so a logo
    // frame carries at most one piece's cost.
    if (g_nextImagePiece < ImagePieces) {
        LoadImagePiece(g_nextImagePiece++);
        return true;
    }
    if (g_nextSoundPiece < SoundPieces) {
        LoadSoundPiece(g_nextSoundPiece++);
        return true;
    }
    if (g_nextGlyphPiece < GlyphPieces) {
        LoadGlyphPiece(g_nextGlyphPiece++);
        return true;
    }
    return false;
}

void LoadPlaySceneImages() {
    LoadScenes({ImgBriefingStr, ImgTargets});
    // Loads the infantry and drone sheets, plus only the optional sheets for the kinds
    // RoomEnemyKinds marks.
    LoadEnemySheets(0);
    LoadScenes({ImgBullet1, ImgInterface, ImgLogo, ImgSpark, ImgBullet2, ImgPlasma, ImgSpark2,
                ImgNumbers, ImgExplosion1, ImgResult, ImgExplosion2, ImgTrAll, ImgTrAll2, ImgLight,
                ImgPauseWindow, ImgOboro, ImgLaser, ImgSelectLine, ImgLight2, ImgFire, ImgJammer,
                ImgGas, ImgPulse});
    // The backgrounds depend on AreaNo and RoomNo, so those must be set before the play scene's
    // images are loaded.
    LoadBackgrounds();
}

}  // namespace

const char* SceneImagePath(SceneImageId id) { return SceneImageFiles[id]; }

// Loads all six heroine pieces at once and moves the cursor past them if they were still pending,
// so the logo does not load them again; the item sheet and loading picture stay pending.
void LoadHeroineSheets() {
    if (g_nextImagePiece < HeroinePieces) g_nextImagePiece = HeroinePieces;
    for (int piece = 0; piece < HeroinePieces; ++piece) LoadImagePiece(piece);
}

void LoadResidentImages() {
    // Marks every image piece done, then reloads all eight; LoadInto frees each old image first,
    // so nothing is held twice.
    g_nextImagePiece = ImagePieces;
    for (int piece = 0; piece < ImagePieces; ++piece) LoadImagePiece(piece);
}

void LoadSceneImages() {
    // Every scene image, enemy sheet, background and decor sheet is freed first, so only the case
    // below decides what the scene holds; tile sheets, sounds and the resident images are left
    // alone.
    for (auto& slot : SceneImage) FreeSlot(slot);
    for (auto& slot : EnemySheet) FreeSlot(slot);
    FreeSlot(BackgroundA);
    FreeSlot(BackgroundB);
    FreeSlot(BackgroundC);
    FreeSlot(BackgroundD);
    FreeSlot(DecorSheet[0]);
    FreeSlot(DecorSheet[1]);

    switch (SceneState) {
    case 3:
        LoadScene(ImgLogo);
        break;
    case 5:
        LoadScenes({ImgTitle, ImgLogo, ImgBigNvg, ImgBigNvgLight, ImgTitleLine, ImgMenuFrames});
        break;
    case 7:
    case 61:
        LoadScene(ImgMenuFrames);
        break;
    case 10:
    case 51:
        LoadPlaySceneImages();
        break;
    case 12:
        LoadScenes({ImgBriefing1, ImgBriefing2, ImgBriefing3, ImgBriefing4, ImgBriefingStr,
                    ImgStatusPanel, ImgCursor, ImgBriefingLine, ImgMenuFrames, ImgBriefingBack, ImgResult});
        break;
    case 15:
        LoadScenes({ImgMenuFrames, ImgBriefingBack});
        break;
    case 20:
        LoadScene(ImgWind);
        break;
    case 30:
    case 31:
        LoadScenes({ImgOption, ImgOption2, ImgOption3, ImgMenuBack});
        break;
    case 49:
    case 50:
        LoadEnemySheets(1);
        LoadScenes({ImgLight, ImgMenuFrames});
        break;
    // Any other scene state starts with all these slots empty.
    default:
        break;
    }
}

void LoadEnemySheets(int all) {
    // With all == 1 every sheet loads; otherwise a marked kind loads its sheet, and some kinds
    // share one, e.g. kind 3 or 4 loads the camera sheet. Sheets already loaded are kept.
    auto present = [all](int kind) { return all == 1 || RoomEnemyKinds[kind]; };
    auto load = [](EnemySheetId id) {
        if (EnemySheet[id] <= 0) EnemySheet[id] = LoadImage(EnemySheetFiles[id]);
    };
    load(SheetInfantry1);
    load(SheetInfantry2);
    load(SheetInfantry3);
    load(SheetInfantry4);
    if (present(3) || present(4)) load(SheetCamera);
    if (present(5) || present(6)) load(SheetGunCamera);
    if (present(11)) load(SheetTurret);
    if (present(12)) load(SheetBomb);
    if (present(13)) load(SheetFlower);
    if (present(14)) load(SheetLaserPointer);
    if (present(15) || present(16)) load(SheetDischargeTube);
    if (present(17)) load(SheetSlime);
    if (present(18)) {
        load(SheetFairy1);
        load(SheetFairy2);
    }
    load(SheetDrone);
}

void LoadTileSheets() {
    int folder = AreaNo + 1;
    // Folder 6 for area 1's room 10 matches LoadBackgrounds treating that room as area 5, whose
    // folder would be 5 + 1.
    if (AreaNo == 1 && RoomNo == 10) folder = 6;
    char path[64];
    for (int i = 0; i < TileSheetCount; ++i) {
        // snprintf keeps the path within 64 bytes, cutting a longer one short rather than writing
        // past the buffer.
        std::snprintf(path, sizeof path, "csx/%d/%s.png", folder, TileSheetNames[i]);
        LoadInto(TileSheet[i], path);
    }
    FreeSlot(DecorSheet[0]);
    FreeSlot(DecorSheet[1]);
    // Decor sheets exist only for area 0; in other areas both stay empty after the frees above.
    if (AreaNo == 0) {
        DecorSheet[0] = LoadImage("csx/1/100.png");
        DecorSheet[1] = LoadImage("csx/1/110.png");
    }
}

void PlayBgm(const char* path, int playType) {
    PlayMusic(path, playType);
    // The volume is set after each start so every track plays at the current MusicVolume.
    SetMusicVolume(MusicVolume);
}

void PlaySoundEffect(int soundId) {
    if (soundId >= 0 && soundId < SoundCount) PlaySound(Sound[soundId], PlayOnce, 1);
}

void AssetLoadingScene(uint32_t) {
    for (const char* track : MusicFiles) PrepareMusic(track);
    // The resident images and the sounds follow while the logo shows.
    for (int i = 1; i <= 3; ++i) {
        FreeSlot(HeroineSheet[i]);
        FreeSlot(HeroineGogglesSheet[i]);
    }
    FreeSlot(ItemSheet);
    FreeSlot(LoadingPicture);
    for (int& sound : Sound) {
        if (sound > 0) DeleteSound(sound);
        sound = 0;
    }
    // Resetting all three cursors to 0 makes every start-up piece pending again; the assets freed
    // above come back through ContinueStartUpLoading.
    g_nextImagePiece = 0;
    g_nextSoundPiece = 0;
    g_nextGlyphPiece = 0;
    SwitchScene(SceneLogo);
}

void ContinueStartUpLoading() {
    if (SceneState == SceneLogo) {
        // The logo's first frame is drawn before anything more is loaded.
        if (SceneInitDone != 0) LoadNextStartUpPiece();
        return;
    }
    // Outside the logo every pending piece loads at once; when none are pending the loop ends at
    // its first test.
    while (LoadNextStartUpPiece()) {
    }
}
