// The logo screen and the title with its top menu.
#pragma once

#include <cstdint>

// Scene 3: the studio logo fades in, holds and fades out; confirm hurries it.
void LogoScreen(uint32_t pad);
// Scene 5: the title picture and the four entries of the top menu.
void TitleScreen(uint32_t pad);
// The highlight flicker of a chosen menu plate, drawn at (x, y); the
// briefing's menus use it too.
void BriefingGlow(int x, int y);
