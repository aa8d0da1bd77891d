#include "shell/replay_record.h"

#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "platform/platform.h"
#include "shell/game_state.h"
#include "shell/replay_file.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"

namespace {

constexpr int NoteFrames = 150;   // about two and a half seconds
constexpr int NoteTop = 32;       // below the screenshot key's note

enum RecorderState { Idle, WaitingForRoom, Recording };

RecorderState State = Idle;
std::FILE* File = nullptr;
char FileName[40];
uint32_t RunPad = 0;   // the pad word of the run being counted
long RunFrames = 0;
char Note[96];
int NoteFramesLeft = 0;

void ShowNote(const char* text, const char* name) {
    std::snprintf(Note, sizeof Note, "%s%s", text, name);
    NoteFramesLeft = NoteFrames;
}

// replay-YYYYmmdd-HHMMSS.kgr, with -2, -3, ... when two start in one second.
bool PickFileName() {
    DateTime now{};
    GetDateTime(&now);
    for (int n = 1; n < 100; ++n) {
        char suffix[8] = "";
        if (n > 1) std::snprintf(suffix, sizeof suffix, "-%d", n);
        std::snprintf(FileName, sizeof FileName, "replay-%04d%02d%02d-%02d%02d%02d%s.kgr", now.year, now.month,
                      now.day, now.hour, now.minute, now.second, suffix);
        struct stat st;
        if (stat(FileName, &st) != 0) return true;
    }
    return false;
}

void WriteRun() {
    if (RunFrames > 0) {
        std::fprintf(File, "%ld 0x%x\n", RunFrames, unsigned(RunPad));
        std::fflush(File);   // a crash later keeps every run written so far
    }
    RunFrames = 0;
}

// The room load of this frame becomes the recording's first frame: a fresh
// seed (drawn from the generator, never from a clock) and the header.
void StartRecording() {
    State = Idle;
    if (!PickFileName() || !(File = std::fopen(FileName, "wb"))) {
        ShowNote("リプレイを保存できませんでした", "");
        return;
    }
    // The menus that led here are done with; the room's set-up would close
    // them a frame later. Closed now, playback starts from the same screens.
    EndBriefing();
    EndCharacterSelect();
    EndSaveSlots();
    EndStageEditor();
    const uint32_t seed = uint32_t(Random(0x3FFFFFFF));
    SeedRandom(seed);
    ReplayStart start = CaptureReplayStart();
    start.seed = seed;
    const std::string header = ReplayHeaderText(start);
    std::fwrite(header.data(), 1, header.size(), File);
    std::fflush(File);
    RunFrames = 0;
    State = Recording;
    ShowNote("録画を始めました：", FileName);
}

void StopRecording() {
    WriteRun();
    const bool written = std::fclose(File) == 0;
    File = nullptr;
    State = Idle;
    if (written) ShowNote("リプレイを保存しました：", FileName);
    else ShowNote("リプレイを保存できませんでした", "");
}

void TakePress() {
    switch (State) {
    case Idle:
        State = WaitingForRoom;
        ShowNote("次の部屋の始まりから録画します（F10でやめる）", "");
        break;
    case WaitingForRoom:
        State = Idle;
        ShowNote("録画をやめました", "");
        break;
    case Recording:
        StopRecording();
        break;
    }
}

bool RoomLoadStartsThisFrame() {
    return SceneState == SceneStageLoading && SceneInitDone == 0 && !EditorTestPlay && !ActiveCutscene &&
           !ActiveEventScript;
}

}  // namespace

void HandleReplayKey() {
    if (TakeReplayKeyPresses() > 0) TakePress();
    if (State == WaitingForRoom && RoomLoadStartsThisFrame()) StartRecording();
}

void RecordReplayPad(uint32_t pad) {
    if (State != Recording) return;
    uint32_t word = pad & ReplayPadBits;
    if (IsKeyDown(KeyPageDown)) word |= ReplayPageDownBit;
    if (IsKeyDown(KeyDelete)) word |= ReplayDeleteBit;
    if (RunFrames > 0 && word != RunPad) WriteRun();
    RunPad = word;
    ++RunFrames;
}

void DrawReplayNote() {
    if (State == Recording) {
        // Top right, clear of the status panels at the foot of the screen.
        DrawCircle(722, 14, 5, MakeColour(230, 30, 30), 1);
        DrawText(732, 8, "録画中", MakeColour(230, 30, 30));
    }
    if (NoteFramesLeft <= 0) return;
    --NoteFramesLeft;
    SetBlendMode(BlendAlpha, 176);
    DrawRect(0, NoteTop, 800, NoteTop + 24, MakeColour(40, 0, 16), 1);
    SetBlendMode(BlendOpaque, 0);
    DrawText(16, NoteTop + 6, Note, MakeColour(255, 225, 235));
}

void FinishReplayRecording() {
    if (State == Recording) StopRecording();
    State = Idle;
}

const char* ReplayNote() { return NoteFramesLeft > 0 ? Note : ""; }

bool ReplayRecording() { return State == Recording; }
