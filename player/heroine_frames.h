// Which frame of her sheets shows the heroine this frame, and where.
#pragma once

// One 120 x 108 frame of a heroine sheet.
struct HeroineFrame {
    int sheet;        // 1..3; 0 when no frame of the table is drawn (knocked back)
    int srcX, srcY;
    int dx, dy;       // top-left corner relative to (PlayerX, PlayerY)
    bool mirrorable;  // mirrored while she faces left
};

constexpr int HeroineFrameWidth = 120;
constexpr int HeroineFrameHeight = 108;

// The first situation that matches her state and flags picks the frame.
HeroineFrame ChooseHeroineFrame();
