#include "player/heroine_draw.h"

// Stand-ins until her drawing and the status panels exist.
void DrawHeroine() {}
void DrawAmmoPanel() {}
void DrawGadgetPanel() {}
void DrawHealthGauge() {}
void DrawRadar() {}
void ResetHeroineDrawing() {}
