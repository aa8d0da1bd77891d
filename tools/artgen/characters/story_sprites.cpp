// The story characters' cut-scene sprites: the first heroine at the shrine
// (three faces, each blinking), her second pose and walk in her sneaking
// suit, the second heroine in her own clothes (six faces), the fox spirit
// swaying, and the tea tray on the veranda.
#include "tools/artgen/characters/posed_frame.h"
#include "tools/artgen/characters/groups.h"
#include "tools/artgen/characters/heroine_looks.h"
#include "tools/artgen/characters/portrait_bodies.h"

#include <functional>

namespace art::chars {
namespace {

// Every figure unit becomes 2.45 frame pixels, so a point 10 units from the stage origin lands
// 24.5 pixels away. ToFrame and WithStage share this one factor, which keeps heads drawn in pixels
// aligned with bodies drawn in figure units.
constexpr double kScale = 2.45;   // figure pixels per game pixel
// StageFor puts the figure's ground line on this y, leaving 4 pixels below the soles in a 250-high
// cell.
constexpr double kFeet = 246;     // where the soles touch in a 150 x 250 frame

// Draws a figure standing in a frame of width fw, scaled up, feet on kFeet.
struct Stage {
    double ox, oy;
    Vec ToFrame(Vec p) const { return {ox + p.x * kScale, oy + p.y * kScale}; }
};

// Centres figure x = 60 and puts y = kGround on kFeet. For a 150-wide frame ox = 75 − 147 = −72,
// so x = 60 maps to −72 + 60 × 2.45 = 75, the frame's middle.
Stage StageFor(double frameW) { return {frameW / 2 - 60 * kScale, kFeet - kGround * kScale}; }

// Translate comes before scale, so ox and oy stay in frame pixels while draw works in figure
// units; the save/restore pair also undoes any source or line width that draw leaves set.
void WithStage(cairo_t* cr, const Stage& st, const std::function<void()>& draw) {
    cairo_save(cr);
    cairo_translate(cr, st.ox, st.oy);
    cairo_scale(cr, kScale, kScale);
    draw();
    cairo_restore(cr);
}

// A standing heroine seen from the front, with a portrait head.
void DrawStanding(cairo_t* cr, double frameW, Outfit outfit, PortraitId who, Expression e, Lids lids,
                  const std::function<void(PosedFrame&, Pose&, const Proportions&)>& pose) {
    Look look = HeroineLook(outfit);
    look.outline = 0.85;
    // The body's own scarf is turned off; for the AyuneUnit outfit a wider one is drawn in frame
    // pixels after the body.
    look.scarf = false;
    // sturdier than the game sprites so the body matches the big head
    Proportions& b = look.body;
    // Each listed width is scaled by 1.45 through its pointer, so one loop covers all fourteen;
    // fields not listed keep their values.
    for (double* v : {&b.shoulderHalf, &b.hipHalf, &b.upperArmW0, &b.upperArmW1, &b.foreArmW0, &b.foreArmW1, &b.thighW0,
                      &b.thighW1, &b.shinW0, &b.shinW1, &b.hipW, &b.waistW, &b.chestW, &b.shoulderW})
        *v *= 1.45;
    // This runs after the loop, so the shoulder half-width ends at 1.45 × 1.2 = 1.74 times its
    // starting value.
    b.shoulderHalf *= 1.2;
    Pose p = {60, 54, 0, 0, 0, 0, {24, -14, 0}, {24, -14, 0}, {4, -1, 0}, {4, -1, 0}};
    PosedFrame s = Grounded(p, look.body, kGround, View::Front);
    // The callback may move the arms. It runs after the widening and before any joint of s.j is
    // read below, so the head, scarf and bun follow its changes.
    if (pose) pose(s, p, look.body);
    // The figure's own head is suppressed because the larger portrait head is drawn around the
    // body here, in frame pixels.
    s.ex.noHead = true;
    Stage st = StageFor(frameW);
    HeadDesign d = DesignOf(who);
    double w = 22;
    Vec neckTop = st.ToFrame(s.j.neckTop);
    // The head box is 22 pixels wide, and its centre sits 0.95 × 22 = 20.9 pixels above the neck
    // top.
    HeadPlace hp{{neckTop.x, neckTop.y - 0.95 * w}, w};
    // Back hair and Kozue's tails go down before the body so the body covers them; face and fringe
    // come after it.
    DrawHairBack(cr, d, hp);
    if (who == PortraitId::Kozue) DrawKozueTails(cr, hp, d.hair);
    WithStage(cr, st, [&] { DrawFigure(cr, s.j, look, s.ex); });
    if (outfit == Outfit::AyuneUnit) {
        // her scarf, wrapped below the chin
        Vec n = st.ToFrame(s.j.neckBase);
        Layer wrap;
        std::vector<Vec> band = {n + Vec{-17, -9}, n + Vec{0, -14}, n + Vec{17, -9}, n + Vec{16, 3}, n + Vec{0, 6},
                                 n + Vec{-16, 3}};
        // The band spans 34 pixels across the neck base, from 17 left to 17 right, and lies over
        // the body but under the face drawn next.
        wrap.Add([band](cairo_t* c) { SmoothClosedPath(c, band); }, Blob(n, 18, Hex(0xd23c3c)));
        std::vector<Vec> tail = {n + Vec{6, 0}, n + Vec{14, 10}, n + Vec{16, 50}, n + Vec{8, 48}, n + Vec{4, 8}};
        wrap.Add([tail](cairo_t* c) { SmoothClosedPath(c, tail); }, Blob(n + Vec{10, 25}, 20, Hex(0xb83232)));
        wrap.Draw(cr, 1.6);
    }
    // Drawn after the scarf so the chin stays in front of it.
    DrawFaceAndFringe(cr, d, hp, e, lids);
    if (who == PortraitId::Kozue) DrawKozueRibbons(cr, hp);
    if (outfit == Outfit::AyuneMiko) {
        // a white paper ribbon tying her hair
        Vec t = {hp.c.x + 1.0 * w, hp.c.y - 0.2 * w};
        EllipsePath(cr, t, 4, 6, 20);
        SetColour(cr, pal::kWhite);
        // fill_preserve keeps the ellipse path so the outline stroke below reuses it.
        cairo_fill_preserve(cr);
        SetColour(cr, pal::kOutline);
        cairo_set_line_width(cr, 1.2);
        cairo_stroke(cr);
    }
}

// A sweet bun held up to the mouth.
void DrawBun(cairo_t* cr, Vec at) {
    Layer bun;
    bun.Add([at](cairo_t* c) { EllipsePath(c, at, 9, 7); }, Blob(at, 9, Hex(0xf2e2c8), 0.3, 0.3));
    bun.Draw(cr, 1.4);
    EllipsePath(cr, at + Vec{-2, -2}, 2.2, 1.2);
    SetColour(cr, Hex(0xb06a4a));
    cairo_fill(cr);
}

using CellDraw = std::function<void(cairo_t*)>;

// Each cell gets its own context, clipped to its rectangle and moved to its corner, so draw works
// from (0, 0) and cannot paint into neighbouring cells. Destroying the context drops the clip, and
// the region is recorded with the same rectangle and name.
void Cell(cairo_surface_t* sheet, std::vector<Region>& regions, int x, int y, int w, int h, const std::string& name,
          const CellDraw& draw) {
    cairo_t* cr = cairo_create(sheet);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    draw(cr);
    cairo_destroy(cr);
    regions.push_back({x, y, w, h, name});
}

const Lids kBlink[3] = {Lids::Open, Lids::Half, Lids::Closed};
const char* kBlinkName[3] = {"open", "half", "closed"};

// Three faces by three lid states give nine 150 × 250 cells on a 750 × 500 sheet; the tenth slot,
// at (600, 250), stays empty.
bool DrawAyuneShrine(const ArtContext& ctx) {
    cairo_surface_t* sheet = NewSheet(750, 500);
    std::vector<Region> r;
    // faces: calm, smiling, sulky; each open, half-closed and closed
    const Expression kFace[3] = {Expression::Normal, Expression::Grin, Expression::Sulky};
    const char* kName[3] = {"calm", "smile", "sulky"};
    // Cells run along the top row and wrap: smile half-closed lands at (600, 0) and smile closed
    // at (0, 250).
    const int kCells[3][3][2] = {{{0, 0}, {150, 0}, {300, 0}}, {{450, 0}, {600, 0}, {0, 250}},
                                 {{150, 250}, {300, 250}, {450, 250}}};
    for (int f = 0; f < 3; ++f)
        for (int b = 0; b < 3; ++b)
            Cell(sheet, r, kCells[f][b][0], kCells[f][b][1], 150, 250,
                 std::string(kName[f]) + " " + kBlinkName[b], [&](cairo_t* cr) {
                     // Cell runs the drawing before it returns, so the loop indices captured by
                     // reference still hold this cell's values.
                     DrawStanding(cr, 150, Outfit::AyuneMiko, PortraitId::Ayune, kFace[f], kBlink[b],
                                  [&](PosedFrame& s, Pose& p, const Proportions& body) {
                                      // hands folded in front
                                      ReachTo(s, p, body, LimbId::ArmN, s.j.hip + Vec{3.5, -2});
                                      ReachTo(s, p, body, LimbId::ArmF, s.j.hip + Vec{-3.5, -1.5});
                                  });
                 });
    return FinishSheet(ctx, sheet, "evx/ayune_o.png", r);
}

// The 750 × 750 sheet holds the standing "ready" cell at (0, 0) and eight walk cells on the next
// two rows.
bool DrawAyuneDeparture(const ArtContext& ctx) {
    cairo_surface_t* sheet = NewSheet(750, 750);
    std::vector<Region> r;
    Cell(sheet, r, 0, 0, 150, 250, "ready", [](cairo_t* cr) {
        DrawStanding(cr, 150, Outfit::AyuneUnit, PortraitId::Ayune, Expression::Normal, Lids::Open,
                     [](PosedFrame& s, Pose& p, const Proportions& body) {
                         // a hand on her hip, the other tugging her glove
                         ReachTo(s, p, body, LimbId::ArmN, s.j.hip + Vec{7.5, -3});
                         ReachTo(s, p, body, LimbId::ArmF, s.j.neckBase + Vec{-3, 10});
                     });
    });
    // walking off to the left: the run row's gait, slowed to a walk, mirrored
    Look look = HeroineLook(Outfit::AyuneUnit);
    look.outline = 0.85;
    static const Pose kKeys[4] = {
        {60, 54, 4, 0, -2, 0, {-25, 30, 0}, {25, 30, 0}, {28, 6, 0}, {-22, 16, -8}},
        {60, 54, 4, 0, -2, 0, {-15, 30, 0}, {15, 30, 0}, {12, 22, 0}, {-10, 40, -10}},
        {60, 54, 4, 0, -2, 0, {0, 25, 0}, {0, 25, 0}, {-2, 10, 0}, {16, 60, 0}},
        {60, 54, 4, 0, -2, 0, {15, 30, 0}, {-15, 30, 0}, {-18, 10, -12}, {28, 30, 5}},
    };
    Pose keys[8];
    // Keys 4 to 7 repeat keys 0 to 3 with sides swapped, so the second half of the cycle mirrors
    // the first and eight keys make one stride.
    for (int k = 0; k < 4; ++k) keys[k] = kKeys[k], keys[k + 4] = SwapSides(kKeys[k]);
    const int kCells[8][2] = {{0, 250}, {150, 250}, {300, 250}, {450, 250}, {600, 250}, {0, 500}, {150, 500}, {300, 500}};
    for (int i = 0; i < 8; ++i) {
        // i / 8.0 steps through 0, 0.125, … 0.875, one evenly spaced sample per cell.
        Pose p = SampleKeys(keys, 8, i / 8.0, true);
        PosedFrame s = Grounded(p, look.body);
        s.ex.wind = {-0.7, 0};
        s.ex.phase = i * 0.8;
        Cell(sheet, r, kCells[i][0], kCells[i][1], 150, 250, "walk " + std::to_string(i + 1), [&](cairo_t* cr) {
            // facing left: mirror the frame
            cairo_translate(cr, 150, 0);
            cairo_scale(cr, -1, 1);
            Stage st = StageFor(150);
            WithStage(cr, st, [&] { DrawFigure(cr, s.j, look, s.ex); });
        });
    }
    return FinishSheet(ctx, sheet, "evx/ayune_o2.png", r);
}

bool DrawKozueShrine(const ArtContext& ctx) {
    // Six faces by three lid states fill all eighteen 150 × 250 slots of the 900 × 750 sheet, six
    // columns by three rows.
    cairo_surface_t* sheet = NewSheet(900, 750);
    std::vector<Region> r;
    // faces in sheet order: calm, smile, surprised, sweat, munching a bun, sulky
    const Expression kFace[6] = {Expression::Normal, Expression::Grin,    Expression::Surprised,
                                 Expression::Sweat,  Expression::Stuffed, Expression::Sulky};
    const char* kName[6] = {"calm", "smile", "surprised", "sweat", "bun", "sulky"};
    // Each entry is a face's open-eyed cell, and its half and closed cells follow 150 and 300
    // pixels to the right. Smile therefore takes (0, 0), (150, 0) and (300, 0), and calm starts at
    // 450.
    const int kBase[6][2] = {{450, 0}, {0, 0}, {0, 250}, {450, 250}, {0, 500}, {450, 500}};
    for (int f = 0; f < 6; ++f)
        for (int b = 0; b < 3; ++b)
            Cell(sheet, r, kBase[f][0] + 150 * b, kBase[f][1], 150, 250, std::string(kName[f]) + " " + kBlinkName[b],
                 [&](cairo_t* cr) {
                     // Set only inside the pose callback, for the bun face, and read after
                     // DrawStanding returns.
                     Vec bunAt{0, 0};
                     DrawStanding(cr, 150, Outfit::KozueOwn, PortraitId::Kozue, kFace[f], kBlink[b],
                                  [&](PosedFrame& s, Pose& p, const Proportions& body) {
                                      if (f == 4) {
                                          Vec mouth = s.j.neckTop + Vec{2.5, -4.5};
                                          ReachTo(s, p, body, LimbId::ArmN, mouth + Vec{3, 4});
                                          // Converted with the same stage DrawStanding builds for
                                          // width 150, because DrawBun draws in frame pixels
                                          // outside WithStage; a different width here would
                                          // misplace the bun.
                                          bunAt = StageFor(150).ToFrame(mouth + Vec{3.5, 2});
                                      } else if (f == 3) {
                                          ReachTo(s, p, body, LimbId::ArmN, s.j.neckTop + Vec{6, -8});
                                      }
                                  });
                     // Drawn last so the bun sits over the face and the raised hand.
                     if (f == 4) DrawBun(cr, bunAt);
                 });
    return FinishSheet(ctx, sheet, "evx/kozue_o.png", r);
}

// The fox spirit, her tails swaying in three steps.
void DrawFoxSpirit(cairo_t* cr, double sway) {
    // Drawn straight in 250 × 250 cell pixels with no stage, back to front: tails, back hair,
    // sleeves and kimono, collar and sash, then the half-lidded face.
    HeadDesign d = DesignOf(PortraitId::Sayo);
    HeadPlace hp{{125, 78}, 24};
    // sway is −1, 0 or 1, passed from DrawSayoSprite; only the tails change between frames.
    DrawFoxTails(cr, {125, 190}, sway, 0.36);
    DrawHairBack(cr, d, hp);
    Rgb kimono = Hex(0x2e2c68), collar = Hex(0xf4f2f8), obi = Hex(0xd8a040);
    // The neck point lies 1.7 × 24 = 40.8 pixels below the head centre, at y = 118.8.
    Vec n = {125, hp.c.y + 1.7 * hp.w};
    Layer body;
    // sd mirrors one sleeve outline to each side. The sleeves go into the layer first, so the
    // kimono body added after them covers their inner edges.
    for (double sd : {-1.0, 1.0})
        body.Add([n, sd](cairo_t* c) {
            SmoothClosedPath(c, {n + Vec{sd * 14, 2}, n + Vec{sd * 40, 28}, n + Vec{sd * 48, 110}, n + Vec{sd * 40, 150},
                                 n + Vec{sd * 18, 140}});
        }, Blob(n + Vec{sd * 30, 60}, 60, Shade(kimono, 0.08)));
    body.Add([n](cairo_t* c) {
        // The hem, 175 below the neck at y = 293.8, runs past the cell's 250-pixel bottom and is
        // cut off by Cell's clip.
        SmoothClosedPath(c, {n + Vec{-12, -3}, n + Vec{-32, 10}, n + Vec{-36, 175}, n + Vec{36, 175}, n + Vec{32, 10},
                             n + Vec{12, -3}});
    }, Blob(n + Vec{-10, 40}, 90, kimono));
    body.Draw(cr, 1.6);
    Layer front;
    front.Add([n](cairo_t* c) { PolygonPath(c, {n + Vec{-12, -3}, n + Vec{3, 60}, n + Vec{-3, 62}, n + Vec{-17, 2}}); },
              Solid(collar));
    front.Add([n](cairo_t* c) { PolygonPath(c, {n + Vec{12, -3}, n + Vec{17, 2}, n + Vec{0, 64}, n + Vec{-4, 58}}); },
              Solid(collar));
    // The sash band runs from 92 to 118 pixels below the neck.
    front.Add([n](cairo_t* c) { PolygonPath(c, {n + Vec{-35, 92}, n + Vec{35, 92}, n + Vec{36, 118}, n + Vec{-36, 118}}); },
              Solid(obi));
    front.Draw(cr, 1.6);
    DrawFaceAndFringe(cr, d, hp, Expression::Normal, Lids::Half);
}

bool DrawSayoSprite(const ArtContext& ctx) {
    // Three 250-pixel cells on a 500 × 500 sheet; the bottom-right slot is left empty.
    cairo_surface_t* sheet = NewSheet(500, 500);
    std::vector<Region> r;
    Cell(sheet, r, 0, 0, 250, 250, "sway 1", [](cairo_t* cr) { DrawFoxSpirit(cr, -1); });
    Cell(sheet, r, 250, 0, 250, 250, "sway 2", [](cairo_t* cr) { DrawFoxSpirit(cr, 0); });
    Cell(sheet, r, 0, 250, 250, 250, "sway 3", [](cairo_t* cr) { DrawFoxSpirit(cr, 1); });
    return FinishSheet(ctx, sheet, "evx/sayo_o.png", r);
}

// A lacquered tray of tea and sweet buns on the veranda's edge.
bool DrawTeaTray(const ArtContext& ctx) {
    // Drawn with one context over the whole sheet instead of Cell. Everything sits between x 180
    // and 390, and the single region covers the full sheet.
    cairo_surface_t* sheet = NewSheet(400, 150);
    cairo_t* cr = cairo_create(sheet);
    const double ow = 1.6;
    Layer tray;
    // The tray's front face spans y 118 to 140 and narrows toward the bottom; the lip strip added
    // next covers 112 to 118.
    tray.Add([](cairo_t* c) { PolygonPath(c, {{180, 118}, {390, 118}, {378, 140}, {192, 140}}); },
             Blob({260, 120}, 120, Hex(0x7a2a24), 0.25, 0.4));
    tray.Add([](cairo_t* c) { PolygonPath(c, {{186, 112}, {384, 112}, {390, 118}, {180, 118}}); }, Solid(Hex(0x9a3a30)));
    tray.Draw(cr, ow);
    Layer pot, cups, buns;
    pot.Add([](cairo_t* c) { EllipsePath(c, {228, 92}, 26, 22); }, Blob({228, 92}, 26, Hex(0x3a4a42), 0.3, 0.4));
    pot.Add([](cairo_t* c) { PolygonPath(c, {{250, 84}, {272, 70}, {275, 74}, {254, 92}}); }, Solid(Hex(0x34443c)));
    pot.Add([](cairo_t* c) { EllipsePath(c, {228, 70}, 12, 4); }, Solid(Hex(0x2c3832)));
    pot.Add([](cairo_t* c) { EllipsePath(c, {228, 65}, 4, 3); }, Solid(Hex(0x2c3832)));
    pot.Draw(cr, ow);
    // a bamboo handle arching over the pot
    cairo_set_line_width(cr, 4);
    // The handle is stroked twice along one path, 4 pixels wide in the outline colour and then 2
    // wide over it via stroke_preserve, which leaves a 1-pixel outline on each side.
    SetColour(cr, pal::kOutline);
    cairo_move_to(cr, 210, 76);
    cairo_curve_to(cr, 212, 40, 244, 40, 246, 76);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 2);
    SetColour(cr, Hex(0xb8985a));
    cairo_stroke(cr);
    // Both cups share one shape, centred at x 292 and 326, with a rim ellipse at the cup top, y
    // 92.
    for (double x : {292.0, 326.0}) {
        cups.Add([x](cairo_t* c) { PolygonPath(c, {{x - 11, 92}, {x + 11, 92}, {x + 8, 112}, {x - 8, 112}}); },
                 Blob({x, 100}, 14, Hex(0xe8e2d4), 0.2, 0.35));
        cups.Add([x](cairo_t* c) { EllipsePath(c, {x, 92}, 11, 3); }, Solid(Hex(0x7a9a4a)));
    }
    cups.Draw(cr, ow);
    buns.Add([](cairo_t* c) { EllipsePath(c, {362, 108}, 22, 5); }, Solid(Hex(0xd8d0c4)));
    // Two buns side by side at y 100 and one stacked on top at y 92, over the plate added first.
    for (auto b : std::vector<Vec>{{352, 100}, {372, 100}, {362, 92}})
        buns.Add([b](cairo_t* c) { EllipsePath(c, b, 10, 7.5); }, Blob(b, 10, Hex(0xf2e2c8), 0.3, 0.3));
    buns.Draw(cr, ow);
    // These points are the bun centres raised by 2, and the offset below raises another 2, so each
    // mark lands 2 left of and 4 above its bun's centre.
    for (auto b : std::vector<Vec>{{352, 98}, {372, 98}, {362, 90}}) {
        EllipsePath(cr, b + Vec{-2, -2}, 2.2, 1.1);
        SetColour(cr, Hex(0xb06a4a));
        cairo_fill(cr);
    }
    // steam from the cups
    cairo_set_line_width(cr, 2);
    for (double x : {292.0, 326.0}) {
        cairo_move_to(cr, x, 86);
        cairo_curve_to(cr, x - 6, 76, x + 6, 68, x - 2, 56);
        SetColour(cr, pal::kMoonHi, 0.45);
        cairo_stroke(cr);
    }
    // The context is destroyed before the sheet is handed to FinishSheet.
    cairo_destroy(cr);
    return FinishSheet(ctx, sheet, "evx/cha.png", {{0, 0, 400, 150, "tea tray"}});
}

}  // namespace

bool DrawStorySprites(const ArtContext& ctx) {
    // Each later call sits on the left of &&, so it runs even when an earlier sheet failed; the
    // result is true only if all five returned true.
    bool ok = DrawAyuneShrine(ctx);
    ok = DrawAyuneDeparture(ctx) && ok;
    ok = DrawKozueShrine(ctx) && ok;
    ok = DrawSayoSprite(ctx) && ok;
    ok = DrawTeaTray(ctx) && ok;
    return ok;
}

}  // namespace art::chars
