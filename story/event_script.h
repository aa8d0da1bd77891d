// A running event script: portrait dialogue and commands read from one
// script file ("evx/<event>.txt"), executed one line per frame and drawn over
// whatever the scene has drawn.
//
// A script is started by a cut-scene (ScriptMode 0: its "end" moves the
// cut-scene on) or by a room's event trigger (ScriptMode 1: its "end" hands
// play back to the room). At most one runs, in ActiveEventScript.
#pragma once

#include <cstdint>

constexpr int ScriptMaxLines = 256;
constexpr int ScriptCommandBytes = 32;    // at most 31 characters and the terminator
constexpr int ScriptArgumentBytes = 256;  // at most 255
constexpr int ScriptTextBytes = 256;      // one line of the message window
constexpr int ScriptPictureSlots = 4;

enum ScriptMode {
    ScriptModeCutscene = 0,
    ScriptModeStageEvent = 1,
};

// Who a portrait shows; decides how it is cut from its picture.
enum PortraitKind : uint8_t {
    PortraitFirstHeroine = 0,
    PortraitSecondHeroine = 1,
    PortraitSayo = 2,
    PortraitMio = 3,
    PortraitHotaru = 4,
    PortraitNone = 255,   // never given a kind: not drawn
};

// The two portrait positions.
enum { ScriptLeft = 0, ScriptRight = 1 };

class EventScript {
public:
    // Reads the script file and sets the script font. A missing file leaves
    // a script of no lines, which ends on its first frame.
    EventScript(int eventNumber, int mode);
    // Frees the pictures and puts the game's own font back.
    ~EventScript();
    EventScript(const EventScript&) = delete;
    EventScript& operator=(const EventScript&) = delete;

    // Once per frame: draws, then runs the current line.
    void Update(uint32_t pad);

    int eventNumber;
    int mode;                                             // ScriptMode
    char command[ScriptMaxLines][ScriptCommandBytes] = {};
    char argument[ScriptMaxLines][ScriptArgumentBytes] = {};
    int16_t lineCount = 0;
    int16_t currentLine = 0;
    int picture[ScriptPictureSlots] = {};                 // image handles; 0 = empty
    uint8_t pictureKind[ScriptPictureSlots] = {PortraitNone, PortraitNone, PortraitNone, PortraitNone};
    int16_t variant[2] = {};                              // 0: slots 1/2 shown; 1: slots 3/4
    uint8_t face[2] = {};                                 // expression 0..4 of a heroine portrait
    uint8_t focus[2] = {};                                // 0 dimmed, 1 full brightness
    int x[2] = {-400, 830};                               // portrait positions
    int windowImage = 0;
    int windowAlpha = 0;
    uint8_t textShown = 0;
    char text[2][ScriptTextBytes] = {};                   // the window's two lines
    int textAlpha[2] = {255, 255};
    uint8_t keyLatch = 0;
    int16_t changePhase = 0;
};

// Text colours of the two window styles (also which window picture is used).
bool ScriptUsesDarkText(int eventNumber);

// Runs the current line; returns true when it goes on to the next line.
bool RunScriptLine(EventScript& s);
// Draws the portraits, the window and the text.
void DrawEventScript(const EventScript& s);
// Reads "evx/<event>.txt" into the script's tables.
void LoadEventScript(EventScript& s);
// "end": hands back to the cut-scene or to play, then ends the script.
void FinishEventScript(EventScript& s);
