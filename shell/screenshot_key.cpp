/*
 * Handles the screenshot key once per frame. A press picks the first free file name and starts a
 * background write, later frames poll for the write's result, and a note with the outcome is drawn
 * for a fixed number of frames. PendingName is the shared state: while it is non-empty a write is
 * in flight, further presses are ignored and the poller has something to check.
 */
#include "shell/screenshot_key.h"

#include <cstdio>
#include <sys/stat.h>

#include "platform/platform.h"

namespace {

constexpr int NoteFrames = 150;   // about two and a half seconds
constexpr int MaxScreenshots = 9999;

char PendingName[32];   // the file being written; "" when none is
char Note[96];
int NoteFramesLeft = 0;

void ShowNote(const char* text, const char* name) {
    std::snprintf(Note, sizeof Note, "%s%s", text, name);
    NoteFramesLeft = NoteFrames;
}

void StartScreenshot() {
    if (PendingName[0]) return;   // one at a time; the press is dropped
    const char* name = NextScreenshotName();
    // This fails when all names are taken or the background save will not start; no name is kept
    // then, so the next press tries again.
    if (!name[0] || SaveScreenshotInBackground(name) != 0) {
        ShowNote("スクリーンショットを保存できませんでした", "");
        return;
    }
    std::snprintf(PendingName, sizeof PendingName, "%s", name);
}

void NoteFinishedScreenshot() {
    if (!PendingName[0]) return;
    const int result = ScreenshotWriteResult();
    // Zero means the write is still running: PendingName stays set and the next frame polls again.
    if (result == 0) return;
    if (result > 0) ShowNote("スクリーンショットを保存しました：", PendingName);
    else ShowNote("スクリーンショットを保存できませんでした", "");
    PendingName[0] = 0;
}

void DrawNote() {
    if (NoteFramesLeft <= 0) return;
    --NoteFramesLeft;
    SetBlendMode(BlendAlpha, 176);
    DrawRect(0, 4, 800, 28, MakeColour(0, 16, 40), 1);
    SetBlendMode(BlendOpaque, 0);
    DrawText(16, 10, Note, MakeColour(220, 235, 255));
}

}  // namespace

const char* NextScreenshotName() {
    static char name[32];
    for (int n = 1; n <= MaxScreenshots; ++n) {
        std::snprintf(name, sizeof name, "screenshot_%04d.png", n);
        struct stat st;
        // A name whose stat fails counts as free. With screenshot_0001.png and screenshot_0002.png
        // present, n=3 returns screenshot_0003.png. The static buffer is overwritten by every
        // call.
        if (stat(name, &st) != 0) return name;
    }
    name[0] = 0;
    return name;
}

void HandleScreenshotKey() {
    if (TakeScreenshotKeyPresses() > 0) StartScreenshot();
    NoteFinishedScreenshot();
    DrawNote();
}

const char* ScreenshotNote() { return NoteFramesLeft > 0 ? Note : ""; }
