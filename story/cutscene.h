// A running cut-scene: one of the game's scripted sequences (the staff roll,
// the openings, the flights to the ship, the short scenes inside rooms and
// the two endings). It is a small step machine: each frame it draws its
// pictures and runs the code of its current step; a step ends with NextStep.
// Conversations inside a cut-scene are event scripts started in ScriptMode 0,
// whose "end" calls NextStep. At most one runs, in ActiveCutscene.
#pragma once

#include <cstdint>

// The sequences, by kind number (there is no kind 6).
enum CutsceneKind {
    CutsceneStaffRoll = 0,
    CutscenePrologue = 1,           // the first heroine's story begins
    CutsceneShrineFirst = 2,        // the shrine, first heroine
    CutsceneGliderFlight = 3,       // over the sea by glider
    CutsceneHelicopterFlight = 4,   // the second heroine's flight
    CutsceneShrineSecond = 5,       // the shrine, second heroine
    CutsceneRoomFlash19 = 7,        // room scenes that end in a flash
    CutsceneRoomVisitor = 8,        // a visitor walks in and out
    CutsceneRoomFlash23 = 9,
    CutsceneRoomKnock = 10,         // a visitor at the door
    CutsceneArrivalFirst = 11,      // the first heroine drops into her first room
    CutsceneArrivalSecond = 12,     // the second heroine breaks in
    CutsceneRoomFlash21 = 13,
    CutsceneRoomSeal = 14,          // a seal gives way to its broken form
    CutsceneEndingFirst = 15,
    CutsceneEndingSecond = 16,
    CutsceneKindCount = 17,
};

constexpr int CutsceneImageSlots = 10;
constexpr int CutsceneSoundSlots = 10;

class Cutscene {
public:
    // Sets up the kind's start state and loads its pictures and sounds (and
    // the scene's images); closes the character select if it is still open.
    explicit Cutscene(int kind);
    // Frees the kind's pictures and sounds.
    ~Cutscene();
    Cutscene(const Cutscene&) = delete;
    Cutscene& operator=(const Cutscene&) = delete;

    // Once per frame: draws the sequence and runs its current step.
    void Update(uint32_t pad);

    // The current step is done: on to the next one (a script's "end" calls
    // this for the cut-scene that started it).
    void NextStep();
    // The pixel face of heroine 0 or 1, set by the scripts' dot_face commands.
    void SetDotFace(int heroine, int face);

    uint8_t firstFrame = 1;   // the sequence's first-frame set-up is still to run
    int kind;                 // CutsceneKind
    int image[CutsceneImageSlots];
    int sound[CutsceneSoundSlots];
    int musicVolume = 0;      // 0..255: the music (or helicopter sound) fades
    int framesRun = 0;        // frames this object has been given so far
    int16_t step = 0;         // current step
    int stepTimer = 0;        // frames in the current step
    int16_t page = 0;         // staff-roll page
    int fade = 0;             // 0..255 of the black fades
    int fallSpeed = 0;        // the falling heroine of the flights
    int fallCounter = 0;
    int backX[2] = {0, 800};  // the two scrolling background copies
    int backY[2] = {0, 0};
    int actorX[3] = {};       // 0: heroine or glider, 1: helicopter, 2: visitor or jumper
    int actorY[3] = {};
    int anim[4] = {};         // animation counters, each wrapping at its own length
    int secondFade = 0;       // alpha of a second fading element
    int16_t dotFace[2] = {};  // pixel faces of the first and the second heroine
    // Staff roll and endings: text offset and alphas, the rope, the sky gap.
    int textY = 0;
    int textAlpha = 0;
    int pictureAlpha = 0;
    int ropeLength = 0;
    int gap = 0;
    uint8_t soundOn = 0;      // the endings' helicopter sound is playing
};

// True for the kinds a room's cut-scene trigger may start: every sequence
// but the staff roll (a cinema cell of 0 means none), and no unknown kind.
bool CutscenePlaysInRooms(int kind);

// The same sequence as the kind, in words (for the state dump and logs).
const char* CutsceneKindName(int kind);
