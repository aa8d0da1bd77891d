// The ship's machines: surveillance and gun cameras at every angle they turn
// to, the patrol drone, the turret, the laser pointer and the discharge tubes
// with their sparks. All face right; the game mirrors them.
#include "tools/artgen/world/machines.h"

#include "tools/artgen/world/paint.h"
#include "tools/artgen/world/sheet_builder.h"

#include <cmath>
#include <initializer_list>
#include <string>

namespace art::world {
namespace {

const Rgb Ink = Hex(OutlineColour);
const Rgb Housing = Hex(0xc8ced6);
const Rgb GunHousing = Hex(0x5a6450);
const Rgb Steel = Hex(0x56677d);
const Rgb AlertRed = Hex(0xe04848);
const Rgb Volt = Hex(0x9fd8ff);
const Rgb Hazard = Hex(0xe8c040);

void Outlined(cairo_t* cr, Rgb top, Rgb bottom, double y0, double y1, double width = 1.5) {
    cairo_path_t* p = cairo_copy_path(cr);
    FillVertical(cr, y0, y1, top, bottom);
    cairo_append_path(cr, p);
    SetColour(cr, Ink);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    cairo_path_destroy(p);
}

// A ceiling camera in an 80 x 80 cell: the mount hangs from the ceiling at
// row 30 down to the pivot at (38, 50), where the beam starts; the body looks
// along angle (degrees, 0 right, 90 down).
void Camera(cairo_t* cr, double angleDeg, bool gun) {
    const double px = 38, py = 50;
    Rgb body = gun ? GunHousing : Housing;
    // Ceiling plate and arm.
    RoundedRect(cr, px - 9, 28, 18, 5, 1.5);
    Outlined(cr, Mix(Steel, Hex(0xffffff), 0.3), Steel, 28, 33);
    cairo_rectangle(cr, px - 2.5, 32, 5, py - 32);
    Outlined(cr, Steel, Shade(Steel, 0.6), 32, py, 1.2);
    cairo_save(cr);
    cairo_translate(cr, px, py);
    cairo_rotate(cr, angleDeg * M_PI / 180);
    // Looking back to the left the camera pans over: its hood stays on top.
    bool flipped = angleDeg > 90;
    if (flipped) cairo_scale(cr, 1, -1);
    if (gun) {
        // Barrel under the body.
        cairo_rectangle(cr, 4, 5, 26, 4);
        Outlined(cr, Hex(0x3a3a3a), Hex(0x141414), 5, 9, 1.2);
        FillRect(cr, 27, 4.5, 4, 5, Hex(0x202020));
    }
    RoundedRect(cr, -7, -7, 28, 13, 3);
    // Light from the upper left, whatever way the camera turns.
    cairo_path_t* shape = cairo_copy_path(cr);
    cairo_save(cr);
    if (flipped) cairo_scale(cr, 1, -1);
    cairo_rotate(cr, -angleDeg * M_PI / 180);
    FillVertical(cr, -12, 26, Mix(body, Hex(0xffffff), 0.35), Shade(body, 0.45));
    cairo_restore(cr);
    cairo_append_path(cr, shape);
    SetColour(cr, Ink);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_path_destroy(shape);
    if (gun) HazardStripes(cr, 0, -6, 10, 3, 5, Hazard, Hex(0x141414));
    // Hood over the lens, the lens and its status lamp.
    RoundedRect(cr, 16, -9, 9, 3.5, 1);
    Outlined(cr, Shade(body, 0.8), Shade(body, 0.5), -9, -5.5, 1);
    cairo_rectangle(cr, 21, -5, 5, 10);
    Outlined(cr, Hex(0x2a2e34), Hex(0x101216), -5, 5, 1.2);
    Disc(cr, 26, 0, 3.2, Ink);
    Disc(cr, 26, 0, 2.4, Hex(0x1a2a44));
    Disc(cr, 25.3, -0.8, 0.9, Hex(0xbcd4ff));
    Disc(cr, 4, -2, 1.4, AlertRed);
    Glow(cr, 4, -2, 4, AlertRed, 0.5);
    cairo_restore(cr);
    // Pivot joint.
    Disc(cr, px, py, 4, Ink);
    Disc(cr, px, py, 3, Mix(Steel, Hex(0xffffff), 0.3));
}

bool CameraSheet(const ArtContext& ctx, bool gun) {
    // Cells by view angle: below 45, 45-59, 60-74, 75-104, 105-119, 120-134, 135 and more.
    struct Cell {
        int x, y;
        double angle;
    } cells[7] = {{80, 0, 25}, {160, 0, 52}, {0, 80, 67}, {80, 80, 90}, {160, 80, 112}, {0, 160, 127}, {80, 160, 152}};
    Sheet s = StartSheet(240, 240);
    for (const Cell& c : cells)
        Piece(s, c.x, c.y, 80, 80, "angle " + std::to_string(static_cast<int>(c.angle)),
              [&](cairo_t* cr, int, int) { Camera(cr, c.angle, gun); });
    return EndSheet(ctx, s, gun ? "gsx/camera02.png" : "gsx/camera01.png");
}

// The patrol drone, 80 x 80 around its centre; its eye looks from (40, 20).
void Drone(cairo_t* cr, int, int) {
    // Rotor arms and blurred rotors.
    for (double side : {-1.0, 1.0}) {
        double rx = 40 + side * 26;
        Line(cr, 40, 30, rx, 20, 4.5, Ink);
        Line(cr, 40, 30, rx, 20, 2.5, Steel);
        cairo_save(cr);
        cairo_translate(cr, rx, 17);
        cairo_scale(cr, 1, 0.22);
        Disc(cr, 0, 0, 13, Hex(0x8fa3b8), 0.35);
        SetColour(cr, Ink, 0.7);
        cairo_set_line_width(cr, 3);
        cairo_arc(cr, 0, 0, 13, 0, 2 * M_PI);
        cairo_stroke(cr);
        cairo_restore(cr);
        FillRect(cr, rx - 2, 17, 4, 5, Ink);
    }
    // Body.
    cairo_save(cr);
    cairo_translate(cr, 40, 34);
    cairo_scale(cr, 1, 0.62);
    cairo_arc(cr, 0, 0, 17, 0, 2 * M_PI);
    cairo_restore(cr);
    Outlined(cr, Mix(Housing, Hex(0xffffff), 0.2), Shade(Housing, 0.45), 23, 45);
    FillRect(cr, 25, 33, 30, 2, Ink, 0.5);
    // Eye (faces right), antenna and landing skids.
    Disc(cr, 51, 37, 5, Ink);
    Disc(cr, 51, 37, 4, Hex(0x2a0a0a));
    Disc(cr, 52, 37, 2.2, AlertRed);
    Glow(cr, 52, 37, 9, AlertRed, 0.45);
    Line(cr, 34, 24, 30, 12, 1.2, Ink);
    Disc(cr, 30, 12, 1.5, AlertRed);
    for (double x : {32.0, 48.0}) Line(cr, x, 44, x + (x < 40 ? -4 : 4), 50, 2, Ink);
    Line(cr, 24, 50, 36, 50, 2, Ink);
    Line(cr, 44, 50, 56, 50, 2, Ink);
}

// The turret, 100 x 40: a squat gun housing on a floor mount, its barrel
// ending at (97, 17) where the beam and the shots leave.
void Turret(cairo_t* cr, int, int) {
    cairo_rectangle(cr, 30, 32, 40, 8);
    Outlined(cr, Steel, Shade(Steel, 0.5), 32, 40);
    cairo_rectangle(cr, 58, 13, 40, 7);
    Outlined(cr, Hex(0x4a4e54), Hex(0x16181c), 13, 20, 1.2);
    FillRect(cr, 90, 12, 7, 9, Hex(0x26282c));
    OutlineRect(cr, 90, 12, 7, 9, 1);
    cairo_rectangle(cr, 60, 21, 24, 4);
    Outlined(cr, Hex(0x4a4e54), Hex(0x16181c), 21, 25, 1);
    RoundedRect(cr, 22, 4, 44, 29, 6);
    Outlined(cr, Mix(GunHousing, Hex(0xffffff), 0.3), Shade(GunHousing, 0.5), 4, 33);
    HazardStripes(cr, 26, 26, 36, 4, 6, Hazard, Hex(0x141414));
    cairo_rectangle(cr, 50, 9, 12, 6);
    Outlined(cr, Hex(0x2a0a0a), Hex(0x100404), 9, 15, 1);
    FillRect(cr, 51, 11, 10, 2, AlertRed);
    Glow(cr, 56, 12, 8, AlertRed, 0.4);
    for (double x : {28.0, 40.0}) Rivet(cr, x, 10, 1.3, Housing);
}

// The laser pointer: a wall emitter whose lamp blinks; frame 0 idle, 1
// charging, 2 pulsing, 3 dark. The lens is at (20, 15).
void LaserPointer(cairo_t* cr, int frame) {
    Rgb green = Hex(0x80ff80);
    RoundedRect(cr, 6, 4, 22, 22, 4);
    Outlined(cr, Mix(Steel, Hex(0xffffff), 0.3), Shade(Steel, 0.5), 4, 26);
    cairo_rectangle(cr, 8, 26, 6, 10);
    Outlined(cr, Steel, Shade(Steel, 0.5), 26, 36, 1.2);
    FillRect(cr, 4, 34, 14, 4, Shade(Steel, 0.7));
    OutlineRect(cr, 4, 34, 14, 4, 1);
    Disc(cr, 20, 15, 6, Ink);
    Disc(cr, 20, 15, 4.8, Hex(0x0a1a0a));
    double level[4] = {0.35, 0.65, 1.0, 0.1};
    Disc(cr, 20, 15, 2.6, Mix(Hex(0x0a1a0a), green, level[frame]));
    if (frame == 2) Glow(cr, 20, 15, 12, green, 0.5);
    Disc(cr, 11, 9, 1.3, frame == 3 ? Hex(0x3a1010) : AlertRed);
    if (frame != 3) Glow(cr, 11, 9, 4, AlertRed, 0.35);
}

// A discharge tube in a 40 x 40 cell: standing on the floor (up) or hanging
// from the ceiling (down): base, glass tube and the electrode at its tip.
void Tube(cairo_t* cr, bool up) {
    cairo_save(cr);
    if (!up) {
        cairo_translate(cr, 0, 40);
        cairo_scale(cr, 1, -1);
    }
    cairo_rectangle(cr, 8, 33, 24, 7);
    Outlined(cr, Mix(Steel, Hex(0xffffff), 0.3), Shade(Steel, 0.5), 33, 40);
    HazardStripes(cr, 9, 35, 22, 3, 6, Hazard, Hex(0x141414));
    RoundedRect(cr, 13, 12, 14, 22, 4);
    cairo_path_t* glass = cairo_copy_path(cr);
    FillHorizontal(cr, 13, 27, Hex(0x9fd0f0), Hex(0x3a5a7a), 0.55);
    Line(cr, 20, 32, 20, 13, 1.2, Volt, 0.9);
    Glow(cr, 20, 22, 8, Volt, 0.35);
    cairo_append_path(cr, glass);
    SetColour(cr, Ink);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
    cairo_path_destroy(glass);
    FillRect(cr, 15, 15, 2, 16, Hex(0xffffff), 0.35);
    Disc(cr, 20, 9, 4.5, Ink);
    Disc(cr, 20, 9, 3.5, Hex(0xc88040));
    Disc(cr, 19, 8, 1.2, Hex(0xffe0b0));
    cairo_restore(cr);
}

// A jagged bolt from (x0, y0) to (x1, y1) with its glow.
void Bolt(cairo_t* cr, Rng& rng, double x0, double y0, double x1, double y1, double jitter, double width) {
    const int steps = 9;
    double px[steps + 1], py[steps + 1];
    double len = std::hypot(x1 - x0, y1 - y0);
    for (int i = 0; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        double j = (i == 0 || i == steps) ? 0 : rng.Range(-jitter, jitter);
        px[i] = x0 + (x1 - x0) * t - (y1 - y0) / len * j;
        py[i] = y0 + (y1 - y0) * t + (x1 - x0) / len * j;
    }
    for (int pass = 0; pass < 3; ++pass) {
        double w = pass == 0 ? width * 4 : pass == 1 ? width * 1.8 : width * 0.7;
        SetColour(cr, pass == 2 ? Hex(0xffffff) : Volt, pass == 0 ? 0.2 : pass == 1 ? 0.55 : 1.0);
        cairo_set_line_width(cr, w);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, px[0], py[0]);
        for (int i = 1; i <= steps; ++i) cairo_line_to(cr, px[i], py[i]);
        cairo_stroke(cr);
    }
}

// Small discharge: arcs crawling over the tube, in its own 40 x 40 cell.
void SmallDischarge(cairo_t* cr, bool up, int variant) {
    Rng rng(1500 + variant * 7 + (up ? 0 : 50));
    double tip = up ? 9 : 31;
    for (int i = 0; i < 3; ++i) {
        double ex = rng.Range(4, 36), ey = up ? rng.Range(12, 34) : rng.Range(6, 28);
        Bolt(cr, rng, 20, tip, ex, ey, 3, 0.9);
    }
    Glow(cr, 20, tip, 12, Volt, 0.6);
}

// Large discharge: a bolt 120 pixels long from the electrode.
void LargeDischarge(cairo_t* cr, bool up, int variant) {
    Rng rng(1600 + variant * 11 + (up ? 0 : 50));
    double tipY = up ? 99 : 21, endY = up ? 2 : 118;
    Bolt(cr, rng, 20, tipY, 20 + rng.Range(-6, 6), endY, 5, 1.6);
    Bolt(cr, rng, 20, tipY, 20 + rng.Range(-12, 12), (tipY + endY) / 2, 4, 0.9);
    Glow(cr, 20, tipY, 14, Volt, 0.6);
}

bool TubeSheet(const ArtContext& ctx) {
    Sheet s = StartSheet(120, 240);
    Piece(s, 0, 0, 40, 40, "tube up", [&](cairo_t* cr, int, int) { Tube(cr, true); });
    Piece(s, 0, 120, 40, 40, "tube down", [&](cairo_t* cr, int, int) { Tube(cr, false); });
    const int smallRows[4] = {40, 80, 160, 200};
    for (int i = 0; i < 4; ++i)
        Piece(s, 0, smallRows[i], 40, 40, std::string(i < 2 ? "small up " : "small down ") + std::to_string(i % 2),
              [&](cairo_t* cr, int, int) { SmallDischarge(cr, i < 2, i % 2); });
    for (int col = 0; col < 2; ++col)
        for (int dir = 0; dir < 2; ++dir)
            Piece(s, 40 + col * 40, dir * 120, 40, 120,
                  std::string(dir == 0 ? "large up " : "large down ") + std::to_string(col),
                  [&](cairo_t* cr, int, int) { LargeDischarge(cr, dir == 0, col); });
    return EndSheet(ctx, s, "gsx/ele01.png");
}

}  // namespace

bool DrawMachineSheets(const ArtContext& ctx) {
    bool ok = CameraSheet(ctx, false);
    ok = CameraSheet(ctx, true) && ok;
    Sheet drone = StartSheet(80, 80);
    Piece(drone, 0, 0, 80, 80, "drone", Drone);
    ok = EndSheet(ctx, drone, "gsx/camera03.png") && ok;
    Sheet turret = StartSheet(100, 40);
    Piece(turret, 0, 0, 100, 40, "turret", Turret);
    ok = EndSheet(ctx, turret, "gsx/turret.png") && ok;
    Sheet pointer = StartSheet(80, 80);
    for (int f = 0; f < 4; ++f)
        Piece(pointer, (f % 2) * 40, (f / 2) * 40, 40, 40, "pointer " + std::to_string(f),
              [&](cairo_t* cr, int, int) { LaserPointer(cr, f); });
    ok = EndSheet(ctx, pointer, "patch/enemy_pointa.png") && ok;
    ok = TubeSheet(ctx) && ok;
    return ok;
}

}  // namespace art::world
