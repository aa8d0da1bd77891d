/*
 * Converts the editor's stage between a byte image of RoomImageBytes and the editor's state, and
 * moves that image to and from one file per slot. The editor's state is the MapGrid and
 * EditorEnemySlots globals, the stage size globals and StageEditor fields. On load, ReadStageBytes
 * fills a zeroed buffer and DecodeStageImage checks its length and clamps fields while counting
 * repairs. LoadStage then copies the image into RoomImage and opens the editor scene. On save,
 * EncodeStageImage fills RoomImage and WriteFileWhole replaces the slot's file through a temporary
 * file. StageFilePath returns one shared static buffer, so each call overwrites the path from the
 * previous one.
 */
#include "editor/stage_file.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "editor/editor_state.h"
#include "editor/stage_editor.h"
#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"

namespace {

// WriteFileWhole creates this folder before every write, so a first save works without it; the
// paths StageFilePath builds lie inside it.
constexpr const char* StageFolder = "stage";

// Reads up to a stage file's worth of the slot's file; -1 when it cannot be opened.
int ReadStageBytes(int slot, uint8_t image[RoomImageBytes]) {
    // Zeroing first means bytes a short or missing file does not supply read as 0, so
    // ReadStageNames can copy the name region even for an absent slot.
    std::memset(image, 0, RoomImageBytes);
    std::FILE* f = std::fopen(StageFilePath(slot), "rb");
    if (!f) return -1;
    // The byte count, not the buffer, tells DecodeStageImage whether the file was long enough;
    // anything past RoomImageBytes is never read.
    int bytes = static_cast<int>(std::fread(image, 1, RoomImageBytes, f));
    std::fclose(f);
    return bytes;
}

// The value, or `fallback` when it lies above `last`; counts what it mended.
int InRange(int value, int last, int fallback, int* mended) {
    // Only the upper bound is checked, since callers pass bytes that cannot be negative; for
    // example InRange(9, 7, 0, &m) returns 0 and adds one to m.
    if (value <= last) return value;
    ++*mended;
    return fallback;
}

int Clamp(int value, int first, int last, int* mended) {
    // Example: Clamp(0, 1, 3, &m) returns 1 and counts one repair, while Clamp(2, 1, 3, &m)
    // returns 2 and counts nothing.
    int kept = std::clamp(value, first, last);
    if (kept != value) ++*mended;
    return kept;
}

// Record byte 1 is not read, and bytes 4 and 5 are taken as they are; every other field that is
// out of range becomes 0.
void DecodeEnemy(EditorEnemySlot& slot, const uint8_t* record, int* mended) {
    slot.kind = InRange(record[0], EnemyKindLast, 0, mended);
    slot.weapon = static_cast<uint8_t>(InRange(record[2], EnemyWeaponLast, 0, mended));
    slot.facing = InRange(record[3], EnemyFacingLast, 0, mended);
    slot.param1 = record[4];
    slot.param2 = record[5];
    slot.initialBehaviour = static_cast<uint8_t>(InRange(record[6], InitialBehaviourLast, 0, mended));
    slot.normalBehaviour = static_cast<uint8_t>(InRange(record[7], NormalBehaviourLast, 0, mended));
    slot.attackBehaviour = static_cast<uint8_t>(InRange(record[8], AttackBehaviourLast, 0, mended));
    slot.alertBehaviour = static_cast<uint8_t>(InRange(record[9], AlertBehaviourLast, 0, mended));
}

void EncodeEnemy(const EditorEnemySlot& slot, uint8_t* record) {
    // Only each field's low byte is stored, in the same byte order DecodeEnemy reads.
    record[0] = static_cast<uint8_t>(slot.kind);
    record[1] = 0;
    record[2] = slot.weapon;
    record[3] = static_cast<uint8_t>(slot.facing);
    record[4] = static_cast<uint8_t>(slot.param1);
    record[5] = static_cast<uint8_t>(slot.param2);
    record[6] = slot.initialBehaviour;
    record[7] = slot.normalBehaviour;
    record[8] = slot.attackBehaviour;
    record[9] = slot.alertBehaviour;
}

// Writes the bytes to a temporary file beside the target, forces them to the
// disk and renames it over the target: the old file stays whole until the new
// one is complete.
bool WriteFileWhole(const char* path, const uint8_t* bytes, int count) {
    std::error_code ec;
    std::filesystem::create_directories(StageFolder, ec);
    char temporary[64];
    // The temporary is the target's name plus ".tmp" in the same folder, so the rename never
    // crosses filesystems.
    std::snprintf(temporary, sizeof temporary, "%s.tmp", path);
    std::FILE* f = std::fopen(temporary, "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes, 1, count, f) == static_cast<size_t>(count);
    // Each call is placed before `&& ok` so that it still runs after an earlier failure; in
    // particular, the file is always closed.
    ok = std::fflush(f) == 0 && ok;
    ok = fsync(fileno(f)) == 0 && ok;
    ok = std::fclose(f) == 0 && ok;
    if (ok) ok = std::rename(temporary, path) == 0;
    // On any failure only the temporary is removed, so the target file keeps its old contents.
    if (!ok) std::remove(temporary);
    return ok;
}

}  // namespace

const char* StageFilePath(int slot) {
    // Slot 7 gives "stage/07.stg" and slot 12 gives "stage/12.stg"; the static buffer must be used
    // before the next call.
    static char path[32];
    if (slot < 10) std::snprintf(path, sizeof path, "stage/0%d.stg", slot);
    else std::snprintf(path, sizeof path, "stage/%d.stg", slot);
    return path;
}

void EncodeStageImage(const StageEditor& editor, uint8_t image[]) {
    // Zeroing first leaves every byte the loops below do not write, the reserved ones, at 0.
    std::memset(image, 0, RoomImageBytes);
    for (int row = 0; row < MapRows; ++row)
        for (int column = 0; column < MapColumns; ++column)
            image[RoomCellOffset(column, row)] = static_cast<uint8_t>(MapGrid[column][row]);
    for (int n = 0; n < EnemySetupCount; ++n)
        EncodeEnemy(EditorEnemySlots[n], image + RoomEnemySetupOffset + EnemySetupFields * n);
    image[RoomWidthOffset] = EditorStageWidth;
    image[RoomHeightOffset] = EditorStageHeight;
    image[RoomAtmosphereOffset] = editor.atmosphere;
    // The file stores a lit flag, the inverse of darkness: 1 when lit.
    image[RoomLitOffset] = editor.darkness ? 0 : 1;
    image[RoomReinforcementOffset] = editor.reinforcementKind;
    // The name is stored as exactly StageNameBytes bytes, with no terminator.
    std::memcpy(image + StageNameOffset, editor.stageName, StageNameBytes);
    for (int type = 0; type < StageAmmoTypes; ++type)
        image[StageAmmoOffset + type] = static_cast<uint8_t>(editor.ammoCounts[type]);
}

int DecodeStageImage(StageEditor& editor, const uint8_t image[], int bytes) {
    // A short image is rejected before anything is written, so the map and editor keep their
    // state.
    if (bytes < RoomImageBytes) return -1;
    int mended = 0;
    for (int row = 0; row < MapRows; ++row)
        for (int column = 0; column < MapColumns; ++column)
            MapGrid[column][row] = image[RoomCellOffset(column, row)];
    for (int n = 0; n < EnemySetupCount; ++n)
        DecodeEnemy(EditorEnemySlots[n], image + RoomEnemySetupOffset + EnemySetupFields * n, &mended);
    // Width and height are counted in screens, 1 to 3; a stored 0 becomes 1 and counts as a
    // repair.
    EditorStageWidth = static_cast<uint8_t>(Clamp(image[RoomWidthOffset], 1, 3, &mended));
    EditorStageHeight = static_cast<uint8_t>(Clamp(image[RoomHeightOffset], 1, 3, &mended));
    editor.atmosphere = static_cast<uint8_t>(Clamp(image[RoomAtmosphereOffset], 0, 7, &mended));
    editor.darkness = image[RoomLitOffset] == 0;
    editor.reinforcementKind = static_cast<uint8_t>(Clamp(image[RoomReinforcementOffset], 0, 2, &mended));
    std::memcpy(editor.stageName, image + StageNameOffset, StageNameBytes);
    // stageName needs StageNameBytes + 1 bytes because the file holds no terminator.
    editor.stageName[StageNameBytes] = 0;
    for (int type = 0; type < StageAmmoTypes; ++type)
        editor.ammoCounts[type] = static_cast<int16_t>(Clamp(image[StageAmmoOffset + type], 0, StageAmmoMax, &mended));
    return mended ? 1 : 0;
}

int LoadStage(StageEditor& editor, int slot) {
    uint8_t image[RoomImageBytes];
    int bytes = ReadStageBytes(slot, image);
    if (bytes < 0) return -1;
    int result = DecodeStageImage(editor, image, bytes);
    if (result < 0) {
        ShowEditorNotice(editor, "%s は %d バイトしかなく、ステージとして読み込めません。", StageFilePath(slot), bytes);
        return -1;
    }
    // RoomImage changes only after a successful decode, and it receives the bytes as they were
    // read.
    std::memcpy(RoomImage, image, RoomImageBytes);
    if (result > 0) ShowEditorNotice(editor, "%s に範囲外の値があったため、直して読み込みました。", StageFilePath(slot));
    editor.mode = EditorModeMap;
    SwitchScene(SceneEditor);
    return 0;
}

bool SaveStage(StageEditor& editor, int slot) {
    EncodeStageImage(editor, RoomImage);
    bool ok = WriteFileWhole(StageFilePath(slot), RoomImage, RoomImageBytes);
    if (!ok) ShowEditorNotice(editor, "%s に書き込めませんでした。ステージは保存されていません。", StageFilePath(slot));
    // The half-second pause happens whether or not the write succeeded.
    WaitMilliseconds(500);
    return ok;
}

void ReadStageNames(StageEditor& editor) {
    for (int slot = 1; slot <= StageSlotCount; ++slot) {
        uint8_t image[RoomImageBytes];
        int bytes = ReadStageBytes(slot, image);
        // A slot counts as present whenever its file opens, even if the file is short.
        editor.slotPresent[slot - 1] = bytes >= 0;
        // For a missing slot the zeroed buffer gives an empty name.
        std::memcpy(editor.slotNames[slot - 1], image + StageNameOffset, StageNameBytes);
        editor.slotNames[slot - 1][StageNameBytes] = 0;
    }
}
