#include "story/cutscene.h"

// The screen itself is not built yet: while it runs, the frame shows nothing.
void Cutscene::Update(uint32_t) {
    ++framesRun;
    ++stepTimer;
}

void Cutscene::NextStep() {
    ++step;
    stepTimer = 0;
}

void Cutscene::SetDotFace(int heroine, int face) {
    if (heroine == 0 || heroine == 1) dotFace[heroine] = static_cast<int16_t>(face);
}
