// The cut-scene object: its pictures and sounds by kind, the step machine and
// the one switch that sends each frame to its kind's sequence.
#include "story/cutscene.h"

#include "platform/platform.h"
#include "shell/assets.h"
#include "shell/game_state.h"
#include "shell/scene_objects.h"
#include "story/cutscene_steps.h"

namespace {

// What each kind loads: pictures in slot order, sounds in slot order, and
// whether its music fades in from silence.
struct KindResources {
    const char* images[7];
    const char* sounds[2];
    bool musicFromSilence;
};

// Kind 0's second picture depends on the heroine and is filled in by hand.
const KindResources Resources[CutsceneKindCount] = {
    /* 0 staff roll */ {{"evx/staff.png"}, {}, false},
    /* 1 prologue */ {{}, {}, false},
    /* 2 shrine, first heroine */
    {{"evx/ayune_o.png", "evx/ayune_o2.png", "evx/kozue_o.png", "evx/zinzya.png", "evx/cha.png"},
     {"evx/coin.wav"}, false},
    /* 3 glider */ {{"evx/graider.png", "gsx/back03.png", "evx/moon.png"}, {"evx/wind.wav"}, false},
    /* 4 helicopter flight */ {{"evx/heri.png", "gsx/back03.png"}, {"evx/heli.ogg", "evx/wind.wav"}, true},
    /* 5 shrine, second heroine */
    {{"evx/ayune_o.png", "evx/ayune_o2.png", "evx/kozue_o.png", "evx/zinzya.png", "evx/cha.png",
      "evx/sayo_o.png"},
     {"evx/coin.wav"}, false},
    /* 6 none */ {{}, {}, false},
    /* 7 */ {{}, {}, false},
    /* 8 visitor */ {{"gsx/ayune1.png"}, {}, false},
    /* 9 */ {{}, {}, false},
    /* 10 visitor at the door */ {{"gsx/ayune1.png"}, {}, false},
    /* 11 arrival */ {{}, {"evx/step.mp3"}, false},
    /* 12 break-in */ {{}, {"evx/step.mp3"}, false},
    /* 13 */ {{}, {}, false},
    /* 14 */ {{}, {}, false},
    /* 15 first ending */
    {{"evx/heri.png", "evx/skima1.png", "evx/skima2.png", "evx/skima3.png", "evx/skima4.png",
      "evx/skima_sola.png"},
     {"evx/heli.ogg"}, true},
    /* 16 second ending */ {{"evx/heri.png"}, {"evx/heli.ogg"}, true},
};

bool KnownKind(int kind) { return kind >= 0 && kind < CutsceneKindCount && kind != 6; }

void LoadResources(Cutscene& c) {
    for (int& image : c.image) image = -1;
    for (int& sound : c.sound) sound = -1;
    if (!KnownKind(c.kind)) return;
    const KindResources& r = Resources[c.kind];
    for (int i = 0; i < 7 && r.images[i]; ++i) c.image[i] = LoadImage(r.images[i]);
    if (c.kind == CutsceneStaffRoll)
        c.image[1] = LoadImage(Heroine == 1 ? "evx/staff_kozue.png" : "evx/staff_ayune.png");
    for (int i = 0; i < 2 && r.sounds[i]; ++i) c.sound[i] = LoadSound(r.sounds[i], 3);
    if (r.musicFromSilence) c.musicVolume = 0;
}

}  // namespace

Cutscene::Cutscene(int kind) : kind(kind) {
    EndCharacterSelect();
    LoadSceneImages();
    LoadResources(*this);
}

Cutscene::~Cutscene() {
    for (int handle : image)
        if (handle > 0) DeleteImage(handle);
    for (int handle : sound)
        if (handle > 0) DeleteSound(handle);
}

void Cutscene::Update(uint32_t) {
    ++framesRun;
    switch (kind) {
    case CutsceneStaffRoll: StaffRollFrame(*this); break;
    case CutscenePrologue: PrologueFrame(*this); break;
    case CutsceneShrineFirst: ShrineFirstFrame(*this); break;
    case CutsceneGliderFlight: GliderFlightFrame(*this); break;
    case CutsceneHelicopterFlight: HelicopterFlightFrame(*this); break;
    case CutsceneShrineSecond: ShrineSecondFrame(*this); break;
    case CutsceneRoomFlash19:
    case CutsceneRoomFlash23:
    case CutsceneRoomFlash21:
    case CutsceneRoomSeal: RoomSceneFrame(*this); break;
    case CutsceneRoomVisitor:
    case CutsceneRoomKnock: VisitorSceneFrame(*this); break;
    case CutsceneArrivalFirst:
    case CutsceneArrivalSecond: ArrivalFrame(*this); break;
    case CutsceneEndingFirst: EndingFirstFrame(*this); break;
    case CutsceneEndingSecond: EndingSecondFrame(*this); break;
    default:
        // A cinema cell naming a kind the game does not have: nothing to
        // play, so play goes straight on instead of waiting for ever.
        BackToPlay();
        break;
    }
}

void Cutscene::NextStep() {
    ++step;
    stepTimer = 0;
}

void Cutscene::SetDotFace(int heroine, int face) {
    if (heroine == 0 || heroine == 1) dotFace[heroine] = static_cast<int16_t>(face);
}

bool CutscenePlaysInRooms(int kind) { return KnownKind(kind) && kind != CutsceneStaffRoll; }

const char* CutsceneKindName(int kind) {
    static const char* const Names[CutsceneKindCount] = {
        "staff roll", "prologue", "shrine (first heroine)", "glider flight", "helicopter flight",
        "shrine (second heroine)", "", "room scene", "visitor", "room scene", "visitor at the door",
        "arrival", "break-in", "room scene", "seal", "first ending", "second ending",
    };
    return KnownKind(kind) ? Names[kind] : "unknown";
}
