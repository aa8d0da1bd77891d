/*
 * Builds the fixed table of heroine cells across three sheets. Each entry pairs a 120 x 108 cell
 * position with a frame builder and the frame index passed to it. HeroineCells fills the list row
 * by row through Row, which lays consecutive frames of one builder left to right; cells that are
 * not consecutive are pushed directly. No body is attached here, so the sheet drawer builds each
 * frame later against the proportions of whichever heroine it is drawing.
 */
#include "tools/artgen/characters/heroine_frames.h"

namespace art::chars {
namespace {

// Appends count cells stepping 120 pixels right from firstX and numbers the names from firstIndex
// + 1 so they follow the index: firstIndex 8 and count 8 give "run 9".."run 16" at x 0..840 with
// indices 8..15.
void Row(std::vector<HeroineCell>& out, int sheet, int y, int firstX, const char* name, FrameBuilder build,
         int firstIndex, int count) {
    for (int k = 0; k < count; ++k)
        out.push_back({sheet, firstX + 120 * k, y, std::string(name) + " " + std::to_string(firstIndex + k + 1), build,
                       firstIndex + k});
}

}  // namespace

std::vector<HeroineCell> HeroineCells() {
    std::vector<HeroineCell> c;
    // sheet 1
    Row(c, 1, 0, 0, "idle", IdleFrame, 0, 7);
    Row(c, 1, 0, 840, "module", ModuleFrame, 0, 1);
    Row(c, 1, 108, 0, "run", RunFrame, 0, 8);
    Row(c, 1, 216, 0, "run", RunFrame, 8, 8);
    // These three reuse wire shot indices 1, 3 and 4 out of sequence, so they are pushed one by
    // one with unnumbered names.
    c.push_back({1, 0, 324, "wire raise", WireShotFrame, 1});
    c.push_back({1, 120, 324, "wire aim", WireShotFrame, 3});
    c.push_back({1, 240, 324, "wire fire", WireShotFrame, 4});
    Row(c, 1, 324, 360, "crouch", CrouchFrame, 0, 1);
    Row(c, 1, 324, 480, "fall", FallFrame, 0, 3);
    Row(c, 1, 432, 0, "wire shot", WireShotFrame, 0, 7);
    Row(c, 1, 540, 0, "jump up", JumpFrame, 0, 4);
    Row(c, 1, 540, 480, "jump down", JumpFrame, 4, 3);
    Row(c, 1, 648, 0, "ledge", LedgeFrame, 0, 6);
    Row(c, 1, 756, 0, "wire hang", WireHangFrame, 0, 3);
    Row(c, 1, 756, 360, "wire climb", WireHangFrame, 3, 3);
    Row(c, 1, 864, 0, "wire climb loop", WireHangFrame, 6, 3);
    // sheet 2
    Row(c, 2, 0, 0, "sneak", SneakFrame, 0, 8);
    Row(c, 2, 108, 0, "sneak", SneakFrame, 8, 8);
    Row(c, 2, 216, 0, "ladder", LadderFrame, 0, 8);
    Row(c, 2, 324, 0, "crouch walk", CrouchWalkFrame, 0, 8);
    Row(c, 2, 432, 0, "shock", HurtFrame, 0, 2);
    Row(c, 2, 432, 240, "hit", HurtFrame, 2, 2);
    Row(c, 2, 432, 480, "down", HurtFrame, 4, 3);
    Row(c, 2, 540, 0, "aim", AimFrame, 0, 7);
    Row(c, 2, 756, 0, "equip", PoseFrame, 0, 2);
    Row(c, 2, 756, 240, "landing", PoseFrame, 2, 2);
    // sheet 3
    Row(c, 3, 324, 0, "wedge", WedgeFrame, 0, 3);
    Row(c, 3, 324, 360, "wedge slide", WedgeFrame, 3, 5);
    Row(c, 3, 432, 360, "wedge aim", WedgeFrame, 8, 1);
    Row(c, 3, 540, 0, "pipe", PipeFrame, 0, 8);
    Row(c, 3, 648, 0, "hide", HideFrame, 0, 4);
    Row(c, 3, 648, 480, "box", BoxFrame, 0, 1);
    Row(c, 3, 648, 600, "rope", RopeFrame, 0, 3);
    Row(c, 3, 864, 0, "box walk", BoxFrame, 1, 8);
    return c;
}

}  // namespace art::chars
