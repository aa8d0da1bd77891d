/*
 * Runs the per-frame behaviour of every placed block and light. UpdateBlock builds a BlockFrame
 * for one pool slot, holding its screen position, whether timers run and its sheet image. RunKind
 * then dispatches on the handler that BlockKindOf gives the kind. Each kind function draws first,
 * and only on a live frame advances the block's own counters (Phase, Timer, Blink, Tick) and reads
 * or sets shared heroine state such as StandBlock, the ladder and hide flags, DamagePlayer or
 * LiveProgress. In the editor, positions scale by CellSize and nothing advances. UpdateLight draws
 * lights, counts the heroine inside their reach and brings a switched-off light back after its
 * timer.
 */
#include "world/block_behaviour.h"

#include <cstdlib>

#include "enemies/alert.h"
#include "enemies/shots.h"
#include "platform/platform.h"
#include "player/heroine.h"
#include "player/weapons.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "shell/scene_objects.h"
#include "story/cutscene.h"
#include "story/event_script.h"
#include "world/block_kinds.h"
#include "world/geometry.h"
#include "world/play_scene.h"
#include "world/stage_tables.h"

// The static table is built on the first call: each sheet name is read as a number, and that
// number is the group the sheet serves. Example: if TileSheetNames[3] reads "25", group 25 returns
// TileSheet[3].
int TileSheetOf(int group) {
    // TileSheet slot of every sheet group, from the names of the sheets the area loads.
    static const struct SheetSlots {
        int8_t slot[256];
        SheetSlots() {
            for (auto& s : slot) s = -1;
            for (int i = 0; i < TileSheetCount; ++i) {
                int named = std::atoi(TileSheetNames[i]);
                // Names that don't read as 1..255 are skipped; if two names give the same group,
                // the later index wins.
                if (named > 0 && named < 256) slot[named] = static_cast<int8_t>(i);
            }
        }
    } slots;
    if (group == SmallDecorationFirst) return DecorSheet[0];
    if (group == LargeDecorationFirst) return DecorSheet[1];
    if (group == ItemSheetGroup) return ItemSheet;
    // Checked before indexing, so slot[] is only read for 1..255; unnamed groups give -1, which
    // then reaches the draw calls as the sheet.
    if (group <= 0 || group >= 256 || slots.slot[group] < 0) return -1;
    return TileSheet[slots.slot[group]];
}

namespace {

// --- Where and how a block draws ----------------------------------------------

// The context of one block's frame: its slot, its screen position, whether its
// timers run this frame.
struct BlockFrame {
    // Index into BlockPool; compared with StandBlock and LedgeBlock, and passed on to
    // CollectPickup.
    int slot;
    // A reference into the pool, so every counter change persists to the next frame.
    Block& b;
    int sx, sy;        // screen position of the cell's top-left corner
    bool live;         // timers, triggers and heroine checks run (not paused, not the editor)
    bool editor;       // drawing the editor's map
    int sheet;         // the image of the kind's sheet group

    // Draws from the kind's sheet with transparency.
    void Draw(int srcX, int srcY, int w, int h, int dx = 0, int dy = 0, int mirrored = 0) const {
        // dx, dy shift from the cell corner; negative values draw above or left of the cell, as
        // for upward or leftward spikes.
        DrawImageRegion(sx + dx, sy + dy, srcX, srcY, w, h, sheet, 1, mirrored);
    }
    void DrawOpaque(int srcX, int srcY, int w, int h) const {
        DrawImageRegion(sx, sy, srcX, srcY, w, h, sheet, 0, 0);
    }
};

// The negative left margin keeps wide blocks drawing while partly past the left edge. Example: a
// 120-wide block at sx = -100 still draws with left = -119.
bool OnScreen(int sx, int left) { return sx >= left && sx <= 819; }

// n for the glowing blocks: rises with Timer to 19, then falls.
int GlowCount(const Block& b) { return b.Timer < 20 ? b.Timer : 40 - b.Timer; }

// Timer counts 1..39 on every second frame.
void AdvanceGlow(Block& b) {
    // Tick flips every call, so Timer moves only on every second live frame. It wraps 39 to 1, and
    // GlowCount then runs 1, 2 … 20 … 2, 1.
    b.Tick ^= 1;
    if (b.Tick) return;
    if (++b.Timer > 39) b.Timer = 1;
}

// The first copy drawn normally, the others added at the given blend.
void DrawGlow(const BlockFrame& f, int srcX, int srcY, int w, int h, int dx, int dy, int n,
              int blend) {
    // All copies sit at the same spot, so brightness stacks with n. With n = 1 only the plain copy
    // draws; the blend is reset even when n is 0.
    for (int i = 0; i < n; ++i) {
        if (i == 1) SetBlendMode(BlendAdd, blend);
        f.Draw(srcX, srcY, w, h, dx, dy);
    }
    SetBlendMode(BlendOpaque, 0);
}

// --- The heroine as blocks see her -----------------------------------------------

bool HeroineAirborne() { return Jumping || PadJumping || Falling; }
// Relies on the state order: every state below HeroineDown counts as active.
bool HeroineActive() { return PlayerState < HeroineDown; }
Box HeroineReachBox() { return BoxAround(PlayerX, PlayerY, 10, 20, 20); }
Box HeroineBodyBox() {
    // Crouching moves the top of the body box from 25 above PlayerY to 1 below it.
    return {PlayerX - 20, Crouching ? PlayerY + 1 : PlayerY - 25, PlayerX + 20, PlayerY + 20};
}
bool StandsOrHangsOn(int slot) { return StandBlock == slot || (Hanging && LedgeBlock == slot); }

// A block going away under her hands drops her from its ledge.
void DropFromLedgeOn(int slot) {
    // Only the ledge is released; standing on the block is left alone.
    if (Hanging && LedgeBlock == slot) Hanging = 0;
}

void NoiseAtHeroine(int radius) {
    // Converts the heroine's screen position back to world coordinates, the inverse of
    // UpdateBlock's sx = X - ScrollX, sy = Y + ScrollY.
    SpawnShot(ShotNoise, PlayerX + ScrollX, PlayerY - ScrollY, 0, radius, 0, 0);
}

// --- Kinds ---------------------------------------------------------------------

void ExitDoor(const BlockFrame& f) {
    // The two halves are drawn from x = Phase and at offset Phase, each 40 - Phase wide. As Phase
    // climbs to 40 both shrink to nothing and the doorway opens.
    Block& b = f.b;
    DrawRect(f.sx, f.sy, f.sx + 40, f.sy + 80, MakeColour(0, 0, 0), 1);
    DrawRect(f.sx, f.sy, f.sx + 40, f.sy + 80, MakeColour(64, 64, 64), 0);
    f.Draw(b.Phase, 0, 40 - b.Phase, 80, 0, 0);
    f.Draw(40, 0, 40 - b.Phase, 80, b.Phase, 0);
    if (!f.live) return;
    bool here = HeroineActive() && !HeroineAirborne() &&
                Overlaps(HeroineReachBox(), {f.sx, f.sy, f.sx + 40, f.sy + 80});
    // Tells the heroine code which door (kind 1..9) she stands at.
    if (here) DoorUnderHeroine = static_cast<int16_t>(b.Kind);
    // The opening advances only while she is leaving by this door, and stops at 40.
    if (here && PlayerState == HeroineLeavingByDoor && b.Phase < 40) b.Phase += 1;
}

// Devices flicker; modules also let the heroine switch the machines off.
void DeviceOrModule(const BlockFrame& f) {
    Block& b = f.b;
    // Phase holds the count of additive copies; it is rolled on the previous live frame, so while
    // paused the flicker freezes.
    if (OnScreen(f.sx, -49)) {
        f.Draw(0, 0, 40, 80);
        SetBlendMode(BlendAdd, 168);
        for (int i = 0; i < b.Phase; ++i) f.Draw(40, 0, 40, 80);
        SetBlendMode(BlendOpaque, 0);
    }
    if (!f.live) return;
    b.Phase = static_cast<int16_t>(Random(3) + 1);
    // Only kind Module sets the reach flag; plain devices just flicker.
    if (b.Kind == BlockKindModule && HeroineActive() && !HeroineAirborne() &&
        Overlaps(HeroineReachBox(), {f.sx, f.sy, f.sx + 40, f.sy + 80}))
        ModuleReach = 1;
}

// Invisible triggers of story events (15, 16) and cut-scenes (17, 18).
void StoryTrigger(const BlockFrame& f) {
    const Block& b = f.b;
    if (!f.live || !HeroineActive() || HeroineAirborne()) return;
    if (!Overlaps(HeroineReachBox(), {f.sx, f.sy, f.sx + 40, f.sy + 120})) return;
    bool event = b.Kind == BlockKindEventTrigger1 || b.Kind == BlockKindEventTrigger2;
    // which picks the room's first or second table entry: kinds 15 and 17 take the first, 16 and
    // 18 the second.
    int which = (b.Kind == BlockKindEventTrigger1 || b.Kind == BlockKindCutsceneTrigger1) ? 0 : 1;
    int number = event ? RoomEventNumber(AreaNo, RoomNo, which) : RoomCutsceneNumber(AreaNo, RoomNo, which);
    // A table cell of 0 names nothing: no event, and never the staff roll
    // (scene 0), which would mark the story cleared.
    if (event ? number == 0 : !CutscenePlaysInRooms(number)) return;
    // A room off the table, or a number whose flag would lie past the record, never starts.
    int seenOffset = event ? EventFlagOffset(number) : CutsceneFlagOffset(number);
    // The seen flag is set before anything starts, so each trigger fires at most once per saved
    // progress.
    if (seenOffset < 0 || LiveProgress[seenOffset]) return;

    WalkCounter = 0;
    // For this one event, holding the skip item only marks it seen; no script runs.
    if (event && number == 54 && LiveProgress[StoryItemOffset(StoryEventSkipItem)]) {
        LiveProgress[seenOffset] = 1;
        return;
    }
    // A running alert is cut to 1 rather than cleared outright.
    if (AlertTimer > 0) AlertTimer = 1;
    LiveProgress[seenOffset] = 1;
    if (event) {
        // The stage is paused in mode 4 while the event script runs.
        Paused = 1;
        PauseMode = 4;
        StartEventScript(new EventScript(number, ScriptModeStageEvent));
    } else {
        StartCutscene(new Cutscene(number));
    }
}

void Target(const BlockFrame& f) {
    Block& b = f.b;
    // InUse 1 is an intact target; any other value means it has been hit, and it breaks on its
    // first frame here.
    if (b.InUse == 1) {
        f.Draw(0, 0, 40, 80);
        return;
    }
    // Phase 1 ensures the break is counted once. The editor never counts.
    if (b.Phase == 0 && !f.editor) {
        b.Phase = 1;
        SpawnDebris(0, b.X, b.Y);
        PlaySoundEffect(SoundTargetBroken);
        TargetsDestroyed += 1;
        // An equality test, so the room flag and label happen exactly when the last target breaks.
        if (TargetsDestroyed == TargetsInRoom) {
            SetRecordByte(LiveProgress, RoomStateOffset(AreaNo, RoomNo), RoomAllTargetsDestroyed);
            SpawnShot(ShotRisingLabel, b.X - 20, b.Y - 10, 0, 0, 0, 0);
        }
    }
    // Only the bottom 25 rows (y 65..90) remain after breaking.
    f.Draw(0, 65, 40, 25, 0, 65);
}

void Spikes(const BlockFrame& f) {
    const Block& b = f.b;
    Box zone{};
    switch (b.Kind) {
    // zone is relative to the cell. Upward spikes draw 40 px above and hurt in the 20 px strip
    // above the cell; the default case is leftward spikes drawn 40 px to the left.
    case BlockKindSpikesUp: f.Draw(0, 0, 40, 80, 0, -40); zone = {0, -20, 40, 0}; break;
    case BlockKindSpikesDown: f.Draw(40, 0, 40, 80); zone = {0, 40, 40, 60}; break;
    case BlockKindSpikesRight: f.Draw(0, 80, 80, 40); zone = {40, 5, 60, 35}; break;
    default: f.Draw(0, 120, 80, 40, -40, 0); zone = {-20, 5, 0, 35}; break;
    }
    // No damage while DamageFlash runs, so one contact can't hit on every frame.
    if (!f.live || !HeroineActive() || DamageFlash != 0) return;
    Box onScreen{f.sx + zone.left, f.sy + zone.top, f.sx + zone.right, f.sy + zone.bottom};
    // Uses its own 24 x 70 heroine box, not the reach or body box.
    if (Overlaps(onScreen, {PlayerX - 12, PlayerY - 30, PlayerX + 12, PlayerY + 40})) DamagePlayer(200, 9);
}

void GlowingPlatform(const BlockFrame& f) {
    Block& b = f.b;
    // The platform and its glow strip always; then the pulsing copies of the
    // strip, or with reduced effects one steady bright copy.
    f.Draw(0, 0, 40, 20);
    f.Draw(0, 20, 40, 20);
    // With n from GlowCount, between 0 and 19 extra additive copies of the strip pulse in and out.
    if (!ReducedEffects) {
        DrawGlow(f, 0, 20, 40, 20, 0, 0, GlowCount(b), 20);
    } else {
        SetBlendMode(BlendAdd, 255);
        f.Draw(0, 20, 40, 20);
        SetBlendMode(BlendOpaque, 0);
    }
    if (f.live) AdvanceGlow(b);
}

// Walls and platforms: each sheet holds its kinds side by side or stacked.
void ShapedBlock(const BlockFrame& f) {
    const Block& b = f.b;
    int k = b.Kind;
    // 3 x 1 blocks are 120 wide and need the wider left margin.
    if (k >= 38 && k <= 40) {
        if (!OnScreen(f.sx, -119)) return;
    } else if (!OnScreen(f.sx, -49)) {
        return;
    }
    // Each range lays its kinds out in order. Example 2 x 2 kind 51: 51 - 47 = 4, column 4 % 3 = 1
    // gives x 80, row 4 / 3 = 1 gives y 80.
    if (k >= 25 && k <= 29) f.Draw((k - 25) * 40, 0, 40, 40);
    else if (k >= 35 && k <= 37) f.Draw(0, (k - 35) * 40, 80, 40);
    else if (k >= 38 && k <= 40) f.Draw(0, (k - 38) * 40, 120, 40);
    else if (k >= 41 && k <= 43) f.Draw((k - 41) * 40, 0, 40, 80);
    else if (k >= 44 && k <= 46) f.Draw((k - 44) * 40, 0, 40, 120);
    else if (k >= 47 && k <= 55) f.Draw(((k - 47) % 3) * 80, ((k - 47) / 3) * 80, 80, 80);
    else if (k == 56 || k == 57) f.Draw(0, (k - 56) * 80, 80, 80, 0, -40);
}

// The 3 x 1 block's lamp: lit for three frames, dim for three, dark for three.
void Lamp(const BlockFrame& f) {
    Block& b = f.b;
    // Runs for every shaped block and returns for all but the lamp kind.
    if (b.Kind != BlockKindLampBlock) return;
    if (OnScreen(f.sx, -119)) {
        if (b.Blink < 3) f.Draw(120, 0, 22, 16, 15, 16);
        else if (b.Blink < 6) f.Draw(120, 16, 22, 16, 15, 16);
    }
    // Blink cycles 0..8: 0-2 lit, 3-5 dim, 6-8 dark. InitialiseBlock randomises the start so lamps
    // blink out of step.
    if (f.live && ++b.Blink > 8) b.Blink = 0;
}

bool HeroineAtShutter(const BlockFrame& f) {
    // The zone reaches 20 px beyond the 40 px cell on each side.
    return HeroineActive() && Overlaps({PlayerX - 15, PlayerY - 20, PlayerX + 15, PlayerY + 39},
                                       {f.sx - 20, f.sy, f.sx + 60, f.sy + 80});
}

// Opening grows by 10 a frame; an open shutter lets her through.
void OpenShutterStep(Block& b) {
    // Phase 0 means closed; setting 1 starts the opening.
    if (b.Phase == 0) return;
    b.Phase += 10;
    if (b.Phase > 119) {
        // Phase goes 1, 11 … 111, 121, clamped to 120, so a shutter opens in 12 frames.
        b.Phase = 120;
        b.Solid = 0;
    }
}

void Shutter(const BlockFrame& f) {
    Block& b = f.b;
    // Source y and height both follow Phase, so the image slides up and is gone at 120.
    f.Draw(0, b.Phase, 40, 120 - b.Phase);
    if (!f.live) return;
    if (b.Phase != 0) {
        OpenShutterStep(b);
    } else if (ShutterKeys && HeroineAtShutter(f)) {
        b.Phase = 1;
        PlaySoundEffect(SoundDoor);
    }
}

void StoryShutter(const BlockFrame& f) {
    Block& b = f.b;
    // index picks the sheet column and the story item that opens this shutter.
    int index = b.Kind - StoryShutterFirst;
    if (b.Phase == 0) {
        f.Draw(index * 40, 0, 40, 120);
    } else {
        f.DrawOpaque(index * 40, b.Phase, 40, 120 - b.Phase);
    }
    if (!f.live) return;
    if (b.Phase != 0) {
        OpenShutterStep(b);
    } else if (LiveProgress[StoryItemOffset(index)] && HeroineAtShutter(f)) {
        b.Phase = 1;
        PlaySoundEffect(SoundDoor);
    }
}

// Crumbling frame k = 1..8 is the first with Timer < 8k or Timer > 200 - 3k.
void DrawCrumbling(const BlockFrame& f) {
    const Block& b = f.b;
    static const int frameX[8] = {40, 80, 120, 160, 0, 40, 80, 120};
    static const int frameY[8] = {0, 0, 0, 0, 40, 40, 40, 40};
    // Timer 0 is the whole block; Blink (0..20) switches it between two looks every ten frames.
    if (b.Timer == 0) {
        f.Draw(0, b.Blink < 10 ? 0 : 80, 40, 40);
        return;
    }
    // Early frames match while the crumble starts and again as the return nears 200. Example Timer
    // 20: k = 3 is the first with 20 < 24, giving frame (120, 0). Timer 195: k = 2, since 195 >
    // 194.
    for (int k = 1; k <= 8; ++k)
        if (b.Timer < 8 * k || b.Timer > 200 - 3 * k) {
            f.Draw(frameX[k - 1], frameY[k - 1], 40, 40);
            return;
        }
    // The middle of the crumble, between the two ends of the table.
    f.Draw(160, 40, 40, 40);
}

void CrumblingBlock(const BlockFrame& f) {
    Block& b = f.b;
    DrawCrumbling(f);
    if (!f.live) return;
    if (++b.Blink > 20) b.Blink = 0;
    bool touched = StandsOrHangsOn(f.slot);
    if (b.Kind == BlockKindCrumblingReturns) {
        // Once touched it keeps crumbling and comes back whole.
        if (b.Timer > 0 || touched) b.Timer += 1;
        if (b.Timer == 72) {
            // InUse 2 marks it gone but coming back; 1 is whole again.
            b.InUse = 2;
            DropFromLedgeOn(f.slot);
        }
        if (b.Timer >= 200) {
            b.InUse = 1;
            b.Timer = 0;
        }
    } else if (touched) {
        // Crumbles only while carrying her, and is gone for good.
        if (++b.Timer >= 72) {
            // Timer counts only frames she stands or hangs on it, so leaving part-way keeps its
            // progress.
            b.InUse = 0;
            DropFromLedgeOn(f.slot);
        }
    }
}

void Pitfall(const BlockFrame& f) {
    Block& b = f.b;
    int row = 0;
    // Closed, it draws row 0. Open, Phase picks the row: up to 25 the leaves swing 0 to 160, then
    // 120 and 160 alternate as a bounce, and past 34 it stays 160.
    if (!b.Solid) {
        static const int limits[8] = {5, 10, 15, 20, 25, 28, 31, 34};
        static const int rows[8] = {0, 40, 80, 120, 160, 120, 160, 120};
        row = 160;
        for (int i = 0; i < 8; ++i)
            if (b.Phase < limits[i]) {
                row = rows[i];
                break;
            }
    }
    f.Draw(0, row, 80, 40);
    if (!f.live) return;
    if (b.Solid) {
        // Standing frames add up and are never reset while closed, so the 60th such frame opens
        // it.
        if (StandBlock == f.slot && ++b.Timer > 59) b.Solid = 0;
        return;
    }
    // The leaves swing open, bounce and hang wide open until the timer
    // reaches 250; then they swing shut over 25 frames.
    b.Timer += 1;
    // Timer arrives here at 60, so Phase climbs for 190 frames and is far past 34, showing the
    // open row.
    if (b.Timer < 250) {
        b.Phase += 1;
    } else if (b.Timer == 250) {
        b.Phase = 25;
    } else if (--b.Phase <= 0) {
        b.Phase = 0;
        b.Solid = 1;
        // Timer restarts at 0 so standing must build up again.
        b.Timer = 0;
    }
}

void HidingSpace(const BlockFrame& f) {
    f.DrawOpaque(0, 0, 40, 80);
    // Sets the shared hide flag only; nothing here clears it.
    if (f.live && Overlaps(HeroineReachBox(), {f.sx, f.sy, f.sx + 40, f.sy + 80})) HideReach = 1;
}

void Ladder(const BlockFrame& f) {
    f.Draw(0, 0, 40, 40);
    if (!f.live) return;
    // The wide box reports touching and records this block's slot.
    if (Overlaps({PlayerX - 20, PlayerY - 40, PlayerX + 20, PlayerY + 5}, {f.sx, f.sy, f.sx + 40, f.sy + 40})) {
        LadderTouch = 1;
        LadderColumn = static_cast<int16_t>(f.slot);
    }
    // The narrow box needs her within a 10 px strip at the ladder's centre.
    if (Overlaps({PlayerX - 5, PlayerY - 40, PlayerX + 5, PlayerY + 39}, {f.sx + 15, f.sy, f.sx + 25, f.sy + 40}))
        LadderAligned = 1;
}

void Conveyor(const BlockFrame& f) {
    Block& b = f.b;
    // Phase 0..24 steps through five rows, five frames each.
    int row = b.Phase < 5 ? 0 : b.Phase < 10 ? 40 : b.Phase < 15 ? 80 : b.Phase < 20 ? 120 : 160;
    // The two directions sit side by side, 80 px apart.
    f.Draw(b.Kind == BlockKindConveyorRight ? 0 : 80, row, 80, 40);
    if (f.live && ++b.Phase > 24) b.Phase = 0;
}

void ElectricBlock(const BlockFrame& f) {
    Block& b = f.b;
    f.Draw(0, 0, 40, 40);
    f.Draw(0, 40, 40, 40, 0, -40);
    if (Random(2) == 0) f.Draw(0, 80, 40, 40, 0, -40);
    else if (Random(2) == 1) f.Draw(0, 120, 40, 40, 0, -40);
    else if (Random(2) == 2) f.Draw(0, 160, 40, 40, 0, -40);
    if (!f.live) return;
    AdvanceGlow(b);
    // Skipped while knocked back, flashing or hidden; the hit zone is a 10 px strip on top of the
    // block.
    if (HeroineActive() && PlayerState != HeroineKnockedBack && DamageFlash == 0 && !PlayerHidden &&
        Overlaps({f.sx + 5, f.sy - 10, f.sx + 35, f.sy}, {PlayerX - 15, PlayerY - 20, PlayerX + 15, PlayerY + 39})) {
        DamagePlayer(20, 10);
        PlaySoundEffect(SoundElectric);
        // A noise of radius 200 at her position follows every shock.
        NoiseAtHeroine(200);
    }
}

void VanishingBlock(const BlockFrame& f) {
    Block& b = f.b;
    // The editor always draws it so it can be placed and seen. The sheet column is kind - 79.
    if (b.Solid || f.editor) f.Draw((b.Kind - 79) * 40, 0, 40, 40);
    if (!f.live) return;
    // Solid for the first half of the period. Example medium: gone at 125, back at 250.
    int period = b.Kind == BlockKindVanishingShort ? 150 : b.Kind == BlockKindVanishingMedium ? 250 : 350;
    b.Phase += 1;
    if (b.Phase == period / 2) {
        b.Solid = 0;
        b.InUse = 2;
        DropFromLedgeOn(f.slot);
    } else if (b.Phase >= period) {
        b.Solid = 1;
        b.InUse = 1;
        b.Phase = 0;
    }
}

void JumpPad(const BlockFrame& f) {
    Block& b = f.b;
    // Each pad kind owns a 160 px wide column pair on the sheet.
    int base = (b.Kind - BlockKindJumpPadLow) * 160;
    int dx = 0, dy = 0;
    int p = b.Phase;
    if (p == 0) {
    } else if (p < 4) dx = 80;
    else if (p < 9) dy = 80;
    else if (p < 14) dx = 80;
    else if (p < 19) dx = 80, dy = 80;
    else if (p < 24) dx = 80;
    else if (p < 29) {
    } else if (p < 34) dx = 80;
    f.Draw(base + dx, dy, 80, 80, 0, -40);
    // Phase advances only once nonzero, and returns to 0 after 38, ending on the idle frame.
    if (f.live && b.Phase > 0 && ++b.Phase > 38) b.Phase = 0;
}

void NoisyFloor(const BlockFrame& f) {
    Block& b = f.b;
    f.Draw(10, 0, 40, 40);
    DrawGlow(f, 70, 0, 40, 40, 0, 0, GlowCount(b), 24);
    if (f.live) AdvanceGlow(b);
}

void Goal(const BlockFrame& f) {
    Block& b = f.b;
    f.Draw(0, 0, 80, 80);
    // The glow is 80 x 120, drawn from 20 px above the cell.
    DrawGlow(f, 0, 100, 80, 120, 0, -20, GlowCount(b), 16);
    if (!f.live) return;
    AdvanceGlow(b);
    // She can't finish while an alert runs or while airborne.
    if (!HeroineAirborne() && AlertTimer == 0 && HeroineActive() &&
        Overlaps({f.sx + 20, f.sy, f.sx + 60, f.sy + 40}, HeroineReachBox())) {
        PlayerState = HeroineReachedGoal;
        PlayerStateTimer = 0;
        WalkCounter = 0;
        // Played once, not looped.
        PlayBgm("bzx/cleare.ogg", PlayOnce);
    }
}

void Decoration(const BlockFrame& f) {
    const Block& b = f.b;
    // Small kinds use 40 px columns, large ones 80 px.
    if (b.Kind < LargeDecorationFirst) {
        f.Draw((b.Kind - SmallDecorationFirst) * 40, 0, 40, 40);
    } else {
        f.Draw((b.Kind - LargeDecorationFirst) * 80, 0, 80, 80);
    }
}

void StoryCharacter(const BlockFrame& f) {
    Block& b = f.b;
    // Phase 0..32 shows steps 0, 1, 2, 1, eight frames each.
    int step = b.Phase < 8 ? 0 : b.Phase < 16 ? 1 : b.Phase < 24 ? 2 : 1;
    // Odd kinds are drawn mirrored.
    int mirrored = b.Kind % 2;
    switch (b.Kind) {
    case 130:
    case 131: f.Draw(step * 120, 0, 120, 108, -40, -13, mirrored); break;
    case 132: f.Draw(step * 120, 108, 120, 108, -45, -13, mirrored); break;
    case 133: f.Draw(step * 120, 120, 120, 108, -40, -2, mirrored); break;
    default: {
        static const int smallX[3] = {10, 60, 110};
        // The two small characters share one strip, kind 134 shifted 5 px right, the other 15 px
        // left.
        f.Draw(smallX[step], 216, 50, 100, b.Kind == 134 ? 5 : -15, -8, mirrored);
        break;
    }
    }
    if (f.live && ++b.Phase > 32) b.Phase = 0;
}

int PickupIconX(int kind) {
    // Ranges map to sheet rows. Example kind 157: at or below 160, so x = (157 - 155) * 40 = 80,
    // and PickupIconY gives 80.
    if (kind <= 152) return (kind - 141) * 40;
    if (kind <= 154) return (kind - 153) * 40;
    if (kind <= 160) return (kind - 155) * 40;
    if (kind <= 172) return (kind - 161) * 40;
    if (kind <= 174) return (kind - 173) * 40;
    if (kind <= 180) return (kind - 175) * 40;
    return (kind - 181) * 40;
}

int PickupIconY(int kind) {
    if (kind <= 152) return 0;
    if (kind <= 154) return 40;
    if (kind <= 160) return 80;
    if (kind <= 172) return 120;
    if (kind <= 174) return 160;
    if (kind <= 180) return 200;
    return 240;
}

// Every 11 frames one pixel up or down, turning after five steps.
void Bob(Block& b) {
    // One pixel every 11 frames; five steps one way, then Tick reverses the direction.
    if (++b.Timer < 11) return;
    b.Timer = 0;
    b.BobOffset += b.Tick ? 1 : -1;
    if (++b.BobSteps >= 5) {
        b.BobSteps = 0;
        b.Tick ^= 1;
    }
}

void Pickup(const BlockFrame& f) {
    Block& b = f.b;
    int y = f.sy + b.BobOffset;
    SetBlendMode(BlendAlpha, 128);
    // The halo is drawn at half alpha; on frames where Blink is set, an additive copy brightens
    // it.
    DrawImageRegion(f.sx - 19, y - 21, 0, 432, 80, 80, f.sheet, 1, 0);
    if (b.Blink) {
        SetBlendMode(BlendAdd, 128);
        DrawImageRegion(f.sx - 19, y - 21, 0, 432, 80, 80, f.sheet, 1, 0);
    }
    SetBlendMode(BlendOpaque, 0);
    DrawImageRegion(f.sx, y, PickupIconX(b.Kind), PickupIconY(b.Kind), 40, 40, f.sheet, 1, 0);
    if (!f.live) return;
    b.Blink ^= 1;
    Bob(b);
    if (Heroine == 1 && b.Kind == PickupSecondHeroineSkips) return;  // the second heroine leaves this one
    // Uses the body box, so crouching changes what she can pick up.
    if (Overlaps({f.sx + 6, f.sy + 10, f.sx + 33, f.sy + 40}, HeroineBodyBox())) CollectPickup(b.Kind, f.slot);
}

void RunKind(const BlockFrame& f) {
    const Block& b = f.b;
    switch (BlockKindOf(b.Kind).handler) {
    case HandlerExitDoor: ExitDoor(f); break;
    case HandlerDevice: DeviceOrModule(f); break;
    case HandlerStoryTrigger: StoryTrigger(f); break;
    case HandlerTarget: Target(f); break;
    case HandlerSpikes: Spikes(f); break;
    case HandlerShapedBlock:
        // Lamp runs after every shaped block and acts only for the lamp kind.
        ShapedBlock(f);
        Lamp(f);
        break;
    case HandlerGlowingPlatform: GlowingPlatform(f); break;
    case HandlerShutter: Shutter(f); break;
    case HandlerCrumbling: CrumblingBlock(f); break;
    case HandlerPitfall: Pitfall(f); break;
    case HandlerHidingSpace: HidingSpace(f); break;
    case HandlerLadder: Ladder(f); break;
    case HandlerStoryShutter: StoryShutter(f); break;
    case HandlerConveyor: Conveyor(f); break;
    case HandlerElectric: ElectricBlock(f); break;
    case HandlerVanishing: VanishingBlock(f); break;
    case HandlerGlass: f.Draw(0, 0, 40, 80); break;   // broken by shots
    case HandlerJumpPad: JumpPad(f); break;
    case HandlerPipe: f.Draw((b.Kind - BlockKindPipeFirst) * 40, 0, 40, 40); break;
    case HandlerBreakable: f.Draw(0, 0, 40, b.Kind == BlockKindBreakable ? 40 : 80); break;
    case HandlerNoisyFloor: NoisyFloor(f); break;
    case HandlerGoal: Goal(f); break;
    case HandlerDecoration: Decoration(f); break;
    case HandlerStoryCharacter: StoryCharacter(f); break;
    case HandlerPickup: Pickup(f); break;
    case HandlerNone: break;
    }
}

}  // namespace

bool BlocksOnlyDraw() { return SceneState == SceneEditor; }

void InitialiseBlock(Block& b) {
    BlockHandler handler = BlockKindOf(b.Kind).handler;
    // Glow timers start at 20, the peak of GlowCount.
    if (handler == HandlerGlowingPlatform || handler == HandlerNoisyFloor || handler == HandlerGoal) b.Timer = 20;
    // Lamps start at a random point of their 9-frame blink cycle.
    if (b.Kind == BlockKindLampBlock) b.Blink = static_cast<int16_t>(Random(8));
}

void UpdateBlock(int slot) {
    Block& b = BlockPool[slot];
    bool editor = BlocksOnlyDraw();
    // live is false in the editor and while paused, so kinds only draw.
    BlockFrame f{slot, b, 0, 0, !editor && !Paused, editor, TileSheetOf(BlockKindOf(b.Kind).sheet)};
    if (editor) {
        // The editor scrolls in cells, so scroll is scaled by CellSize. In play it is in pixels,
        // with Y added.
        f.sx = b.X - CellSize * ScrollX;
        f.sy = b.Y - CellSize * ScrollY;
    } else {
        f.sx = b.X - ScrollX;
        f.sy = b.Y + ScrollY;
    }
    bool goggles = EquippedGadget == GadgetGoggles;
    // With the goggles on, every block draws tinted green and the tint is undone afterwards.
    if (goggles) SetDrawBrightness(32, 255, 32);
    RunKind(f);
    if (goggles) SetDrawBrightness(255, 255, 255);
}

void InLightTest(int slot, int radius) {
    const Light& light = LightPool[slot];
    // Distance from the heroine to the light's corner in screen space.
    long dx = light.X - ScrollX - PlayerX;
    long dy = light.Y + ScrollY - PlayerY;
    long reach = radius + 30;
    // Squared values compare with no square root. Example radius 50: reach 80; dx 60, dy 50 gives
    // 6100 ≤ 6400, so it counts.
    if (dx * dx + dy * dy <= reach * reach) InLightCount += 1;
}

void UpdateLight(int slot) {
    Light& light = LightPool[slot];
    bool editor = BlocksOnlyDraw();
    int sx = editor ? light.X - CellSize * ScrollX : light.X - ScrollX;
    int sy = editor ? light.Y - CellSize * ScrollY : light.Y + ScrollY;
    bool big = light.Kind == LightKindFloodlight;
    // Only floodlights draw a fixture; lamps draw light alone.
    if (big) DrawImageRegion(sx, sy, 0, 0, 40, 40, TileSheetOf(LightKindFloodlight), 1, 0);

    // The editor draws every light lit.
    if (light.InUse == 1 || editor) {
        InLightTest(slot, big ? 140 : 50);
        // The glow's strength jumps at random from 100 to 130, so the light flickers.
        SetBlendMode(BlendAdd, Random(8) == 0 ? 130 : 100);
        if (big) {
            DrawImageStretched(sx - 185, sy - 180, sx + 199, sy + 204, SceneImage[ImgLight], 1);
        } else {
            SetDrawBrightness(196, 255, 196);
            DrawImageStretched(sx - 90, sy - 90, sx + 95, sy + 95, SceneImage[ImgLight], 1);
            SetDrawBrightness(255, 255, 255);
        }
        SetBlendMode(BlendAdd, 128);
        DrawImageRegion(sx - 5, sy, 66, 7, 59, 62, SceneImage[ImgLight2], 1, 0);
        if (Random(4) == 0) {
            SetBlendMode(BlendAdd, 96);
            DrawImageRegion(sx - 5, sy, 66, 7, 59, 62, SceneImage[ImgLight2], 1, 0);
        }
        SetBlendMode(BlendOpaque, 0);
        return;
    }

    // Switched off by a pulse: sparks until it comes back on.
    SetBlendMode(BlendAdd, 255);
    // Sparks show on multiples of 4 and 6 of Timer; when paused Timer stops, so the pattern holds.
    if (light.Timer % 4 == 0) DrawImageRegion(sx - 30, sy - 20, 17, 137, 100, 95, SceneImage[ImgExplosion1], 1, 0);
    if (light.Timer % 6 == 0) DrawImageRegion(sx - 30, sy - 20, 124, 137, 100, 95, SceneImage[ImgExplosion1], 1, 0);
    SetBlendMode(BlendOpaque, 0);
    if (Paused) return;
    if (light.Timer % 10 == 0)
        SpawnEffect(12, 0, light.X + 18, light.Y + 15, Random(6) - 3, Random(4) + 1);
    // Back on after 200 unpaused frames.
    if (++light.Timer >= 200) {
        light.InUse = 1;
        light.Timer = 0;
    }
}
