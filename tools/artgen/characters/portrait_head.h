// Large front-facing heads for portraits and cut-scene sprites: face,
// eyes, brows, mouth, hair in front of and behind the face, with the
// expressions the story scripts ask for.
#pragma once

#include "tools/artgen/characters/paint.h"

namespace art::chars {

enum class Expression {
    Normal,     // calm
    Smile,      // eyes closed in a smile, mouth open
    Surprised,  // eyes wide, brows up, mouth round
    Worried,    // brows up at the middle, mouth wavering
    Angry,      // brows down at the middle, mouth open
    Grin,       // eyes open, big open smile
    Sulky,      // half-lidded, mouth pressed
    Sweat,      // an awkward smile with a drop of sweat
    Stuffed,    // cheeks full, munching
};

enum class Lids { Open, Half, Closed };

enum class Fringe {
    Straight,   // even bangs
    Swept,      // bangs swept to one side
    Parted,     // parted in the middle
};

enum class BackHair {
    Bob,        // to the jaw
    Shoulder,   // to the shoulders
    Long,       // down the back, past the portrait
};

struct HeadDesign {
    Rgb skin, hair, iris, brow;
    Fringe fringe;
    BackHair back;
    double faceRound;   // 0 slim .. 1 round and young
    double eyeSize;     // 1 normal
    bool foxEars;       // fox ears on top of the head
    Rgb earInner;
};

// Frame of the head: centre between the eyes' level and the face's middle,
// w = half the face's width at the cheeks.
struct HeadPlace {
    Vec c;
    double w;
};

// The hair behind the head (draw before the neck and body).
void DrawHairBack(cairo_t* cr, const HeadDesign& d, const HeadPlace& p);

// Face, features and the hair in front (draw after the body).
void DrawFaceAndFringe(cairo_t* cr, const HeadDesign& d, const HeadPlace& p, Expression e, Lids lids);

// Where the neck meets the head, for bodies below.
Vec ChinPoint(const HeadPlace& p);

}  // namespace art::chars
