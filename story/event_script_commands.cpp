// The script commands: what each line does in the frame it runs, and whether
// it goes on to the next line at the end of the frame.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "story/cutscene.h"
#include "story/event_script.h"
#include "story/script_inventory.h"

namespace {

// Every portrait slide moves this far per frame: a left portrait starting at -400 needs 21 frames
// of "char1_on" before its x passes 0 (after 20 frames it is exactly 0).
constexpr int Slide = 20;            // portrait move per frame
constexpr int LeftHidden = -400;
constexpr int RightHidden = 830;
constexpr int WindowStep = 20;
constexpr int TextStep = 15;

// These helpers read the argument of s.currentLine, which RunScriptLine has already checked is in
// range; atoi makes a non-numeric argument 0.
const char* Arg(const EventScript& s) { return s.argument[s.currentLine]; }
bool ArgIs(const EventScript& s, const char* word) { return std::strcmp(Arg(s), word) == 0; }
int ArgNumber(const EventScript& s) { return std::atoi(Arg(s)); }

// --- Portraits ---------------------------------------------------------------

uint8_t KindOfPortrait(const char* file, uint8_t unchanged) {
    // A portrait's kind is its position in this list; a file not listed keeps the slot's previous
    // kind, so a new image can be drawn with the old layout.
    static const char* const Files[] = {"evx/ayune.png", "evx/kozue.png", "evx/sayo.png", "evx/mio.png",
                                        "evx/hotaru.png"};
    for (int k = 0; k < 5; ++k)
        if (std::strcmp(file, Files[k]) == 0) return static_cast<uint8_t>(k);
    return unchanged;
}

// The slot's old image is freed first, so reloading a slot does not keep both images; the line
// always goes on in the same frame.
bool LoadCharacter(EventScript& s, int slot) {
    if (s.picture[slot] > 0) DeleteImage(s.picture[slot]);
    s.picture[slot] = LoadImage(Arg(s));
    s.pictureKind[slot] = KindOfPortrait(Arg(s), s.pictureKind[slot]);
    return true;
}

// Each slide returns false until its edge is crossed, so the same line runs again next frame. For
// example, RightOn from 830 reaches 450 after 19 frames, which is not below 450, and goes on at
// 430 on the 20th frame.
bool LeftOn(EventScript& s) { return (s.x[ScriptLeft] += Slide) > 0; }
bool RightOn(EventScript& s) { return (s.x[ScriptRight] -= Slide) < 450; }
bool LeftOff(EventScript& s) { return (s.x[ScriptLeft] -= Slide) < LeftHidden; }
bool RightOff(EventScript& s) { return (s.x[ScriptRight] += Slide) >= RightHidden; }
// Both portraits move, but only the left one decides the end: from 0 it takes 21 frames to pass
// -400, and the right one moves 420 meanwhile.
bool AllOff(EventScript& s) {
    s.x[ScriptRight] += Slide;
    return (s.x[ScriptLeft] -= Slide) < LeftHidden;
}

// Returns 1 to 4 for the listed words and 0 for anything else; the drawing code uses this as the
// face index, with 0 as the fallback.
int PortraitFace(const EventScript& s) {
    // The game's sources are compiled to Shift-JIS: these words compare
    // with the script's bytes as they stand.
    static const char* const Words[] = {"笑顔", "驚き", "悩み", "怒り"};
    for (int f = 0; f < 4; ++f)
        if (ArgIs(s, Words[f])) return f + 1;
    return 0;
}

bool SetFace(EventScript& s, int side) {
    s.face[side] = static_cast<uint8_t>(PortraitFace(s));
    return true;
}

// "1" swaps the left portrait on the spot; otherwise the right one leaves,
// swaps while off screen and comes back.
bool ChangePicture(EventScript& s) {
    if (ArgIs(s, "1")) {
        s.variant[ScriptLeft] ^= 1;
        return true;
    }
    // Phase 0 runs until the right portrait is past 800, then flips its variant while it is off
    // screen; phase 1 slides it back and goes on once x is below 420.
    if (s.changePhase == 0) {
        if ((s.x[ScriptRight] += Slide) > 800) {
            s.changePhase = 1;
            s.variant[ScriptRight] ^= 1;
        }
        return false;
    }
    return (s.x[ScriptRight] -= Slide) < 420;
}

// Only the arguments 1 and 2 pick a side (focus[0] or focus[1]); any other number changes nothing
// but still goes on. The drawing code dims an unfocused side.
bool SetFocus(EventScript& s, uint8_t value) {
    int n = ArgNumber(s);
    if (n == 1 || n == 2) s.focus[n - 1] = value;
    return true;
}

// The pixel faces of the running cut-scene's standing heroines.
bool DotFace(EventScript& s, int heroine) {
    // A null entry ends the shorter first row; f is the word's position in its row. An unknown
    // word, or no running cut-scene, changes nothing.
    static const char* const Words[2][6] = {
        {"通常", "笑顔", "ムッツリ", nullptr, nullptr, nullptr},
        {"通常", "笑顔", "驚き", "アセ", "まんじゅう", "ムッツリ"},
    };
    for (int f = 0; f < 6 && Words[heroine][f]; ++f) {
        if (!ArgIs(s, Words[heroine][f])) continue;
        if (ActiveCutscene) ActiveCutscene->SetDotFace(heroine, f);
        break;
    }
    return true;
}

// --- Window and text ------------------------------------------------------------

bool LoadWindow(EventScript& s) {
    if (s.windowImage > 0) DeleteImage(s.windowImage);
    // This is the same event test that DrawWindowText uses, so the window image and the text
    // colour always match.
    s.windowImage = LoadImage(ScriptUsesDarkText(s.eventNumber) ? "evx/etc2.png" : "evx/etc1.png");
    return true;
}

bool WindowOn(EventScript& s) {
    // From 0 at 20 per frame, the window reaches 240 on the 12th frame and snaps to 255; only then
    // does the text appear.
    if ((s.windowAlpha += WindowStep) < 240) return false;
    s.windowAlpha = 255;
    s.textShown = 1;
    return true;
}

bool WindowOff(EventScript& s) {
    // From 255 the alpha is 15 after 12 frames, so it holds; on the 13th frame it is -5, which is
    // clamped to 0, and the text is hidden.
    if ((s.windowAlpha -= WindowStep) >= 10) return false;
    s.windowAlpha = 0;
    s.textShown = 0;
    return true;
}

void SetText(EventScript& s, int line) {
    // snprintf cuts the argument to fit ScriptTextBytes and always ends it with a terminator.
    std::snprintf(s.text[line], ScriptTextBytes, "%s", Arg(s));
}

bool FadeInLine(EventScript& s, int line) {
    // The text is copied again on each frame the line holds, which does not change it; from 0 at
    // 15 per frame it takes 16 frames to reach 240.
    if ((s.textAlpha[line] += TextStep) < 240) return false;
    s.textAlpha[line] = 255;
    return true;
}

bool Talk1(EventScript& s) {
    SetText(s, 0);
    // Clearing the second line stops an earlier exchange's line from staying under the new first
    // line.
    s.text[1][0] = 0;
    return FadeInLine(s, 0);
}

bool Talk2(EventScript& s) {
    SetText(s, 1);
    return FadeInLine(s, 1);
}

// Confirm (held, not pressed) lets the text fade out, then goes on.
bool KeyWait(EventScript& s) {
    if (ActionFlags[1]) s.keyLatch = 1;
    if (!s.keyLatch) return false;
    for (int& alpha : s.textAlpha) alpha = alpha > TextStep ? alpha - TextStep : 0;
    return s.textAlpha[0] <= 20;
}

// --- Music -----------------------------------------------------------------------

bool SetMusic(EventScript& s, int playType) {
    // Through the game's music volume, like every other tune (0 mutes).
    PlayBgm(Arg(s), playType);
    return true;
}

bool StopTheMusic(EventScript&) {
    StopMusic();
    return true;
}

// "wait" holds forever; RunScriptLine refuses it in room events.
bool GoOn(EventScript&) { return true; }
bool Hold(EventScript&) { return false; }

// Maps a command name to its handler; a handler returns true to go on to the next line this frame,
// or false to run the same line next frame. The capture-less lambdas in the table convert to this
// pointer type.
struct Command {
    const char* name;
    bool (*run)(EventScript&);
};

// Commands are looked up by name, and the first match is used; "end" is handled before the lookup.
// "fade", "load_back" and "set_back" do nothing and go on.
const Command Commands[] = {
    {"fade", GoOn},
    {"load_char_1", [](EventScript& s) { return LoadCharacter(s, 0); }},
    {"load_char_2", [](EventScript& s) { return LoadCharacter(s, 1); }},
    {"load_char_3", [](EventScript& s) { return LoadCharacter(s, 2); }},
    {"load_char_4", [](EventScript& s) { return LoadCharacter(s, 3); }},
    {"load_back", GoOn},
    {"set_back", GoOn},
    {"window_load", LoadWindow},
    {"window_on", WindowOn},
    {"window_off", WindowOff},
    {"set_bgm", [](EventScript& s) { return SetMusic(s, PlayLoop); }},
    {"stop_bgm", StopTheMusic},
    {"set_se", [](EventScript& s) { return SetMusic(s, PlayOnce); }},
    {"char1_on", LeftOn},
    {"char2_on", RightOn},
    {"char1_off", LeftOff},
    {"char2_off", RightOff},
    {"char_all_off", AllOff},
    {"dot_face_ayune", [](EventScript& s) { return DotFace(s, 0); }},
    {"dot_face_kozue", [](EventScript& s) { return DotFace(s, 1); }},
    {"face_1", [](EventScript& s) { return SetFace(s, ScriptLeft); }},
    {"face_2", [](EventScript& s) { return SetFace(s, ScriptRight); }},
    {"gra_change", ChangePicture},
    {"char_forcus_on", [](EventScript& s) { return SetFocus(s, 1); }},
    {"char_forcus_off", [](EventScript& s) { return SetFocus(s, 0); }},
    {"talk_1", Talk1},
    {"talk_2", Talk2},
    {"key_wait", KeyWait},
    {"wait", Hold},
    {"set_target_st", [](EventScript& s) { return SetObjective(SaveObjectiveArea, ArgNumber(s)); }},
    {"set_target_num", [](EventScript& s) { return SetObjective(SaveObjectiveRoom, ArgNumber(s)); }},
    {"get_bullet", [](EventScript& s) { return GainCount(AmmoCounts, AmmoSlots, ArgNumber(s)); }},
    {"del_bullet", [](EventScript& s) { return DropCount(AmmoCounts, AmmoSlots, ArgNumber(s), false); }},
    {"get_ammo", [](EventScript& s) { return GainCount(MaterialCounts, MaterialSlots, ArgNumber(s)); }},
    {"del_ammo", [](EventScript& s) { return DropCount(MaterialCounts, MaterialSlots, ArgNumber(s), false); }},
    {"get_gadget", [](EventScript& s) { return GainCount(GadgetCounts, GadgetSlots, ArgNumber(s)); }},
    {"del_gadget", [](EventScript& s) { return DropCount(GadgetCounts, GadgetSlots, ArgNumber(s), true); }},
    {"get_item", [](EventScript& s) { return StepProgressByte(ArgNumber(s), 1); }},
    {"del_item", [](EventScript& s) { return StepProgressByte(ArgNumber(s), -1); }},
};

const Command* FindCommand(const char* name) {
    for (const Command& c : Commands)
        if (std::strcmp(c.name, name) == 0) return &c;
    return nullptr;
}

// A line the script cannot run ends it as "end" would, so a damaged script
// never reads past its tables and never leaves a room paused.
void EndDamaged(EventScript& s, const char* why) {
    std::fprintf(stderr, "event script %d, line %d: %s; the script ends here\n", s.eventNumber,
                 s.currentLine + 1, why);
    FinishEventScript(s);
}

}  // namespace

bool RunScriptLine(EventScript& s) {
    // The range check comes before any table is read. A lineCount of 0 is what LoadEventScript
    // leaves when the file cannot be opened.
    if (s.currentLine < 0 || s.currentLine >= s.lineCount) {
        EndDamaged(s, s.lineCount == 0 ? "no lines (missing file?)" : "ran past the last line without \"end\"");
        return false;
    }
    const char* name = s.command[s.currentLine];
    if (std::strcmp(name, "end") == 0) {
        FinishEventScript(s);
        return false;
    }
    if (name[0] == 0) {
        EndDamaged(s, "empty line");
        return false;
    }
    // A room stands still while its event runs: holding there for good
    // would leave it paused, so a room event ends instead.
    if (s.mode == ScriptModeStageEvent && std::strcmp(name, "wait") == 0) {
        EndDamaged(s, "\"wait\" in a room event");
        return false;
    }
    // A false return from run means that line runs again on the next frame; a true return advances
    // to the next line.
    const Command* c = FindCommand(name);
    if (!c) {
        EndDamaged(s, "unknown command");
        return false;
    }
    return c->run(s);
}
