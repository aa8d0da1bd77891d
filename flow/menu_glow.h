// The look shared by the pause menu, the quick-select rings and the continue
// screen: the flickering glow over a highlighted plate, and one menu plate
// with its label.
#pragma once

// The flickering highlight: the glow strip of the pause sheet drawn one to
// five times (a new count every frame) with additive blending at 64, mirrored
// as asked. Blending is back to opaque afterwards.
void MenuGlow(int x, int y, int mirrored);

// Entry i of the pause menu or the continue screen: the plate stepping down
// and to the right with i, lit and glowing when highlighted, and its label in
// the menus' blue (drawn once more, additively, when highlighted).
void DrawPauseEntry(int i, const char* label, bool highlighted);
