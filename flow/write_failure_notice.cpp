/*
 * Keeps one message and a frame countdown: ShowWriteFailure copies the text and restarts the
 * count, and each DrawWriteFailureNotice call draws it and spends a frame.
 */
#include "flow/write_failure_notice.h"

#include <cstdio>

#include "platform/platform.h"

namespace {

constexpr int NoticeFrames = 240;   // about four seconds

char Message[160];
int FramesLeft = 0;

}  // namespace

void ShowWriteFailure(const char* message) {
    // The text is copied and cut to 159 bytes, so the caller's buffer need not outlive the call.
    std::snprintf(Message, sizeof Message, "%s", message);
    FramesLeft = NoticeFrames;
}

void DrawWriteFailureNotice() {
    if (FramesLeft <= 0) return;
    --FramesLeft;
    SetBlendMode(BlendAlpha, 192);
    DrawRect(0, 572, 800, 596, MakeColour(40, 0, 0), 1);
    SetBlendMode(BlendOpaque, 0);
    DrawText(16, 578, Message, MakeColour(255, 200, 190));
}

const char* WriteFailureMessage() { return FramesLeft > 0 ? Message : ""; }
