/*
 * Draws a posed figure from solved joints and solves limb angles for poses. DrawFigure picks a
 * side or a frontal routine. Each routine collects the figure's parts into named layers through
 * the Add helpers, then paints the layers in a fixed back-to-front order. The x-ray, dim and fade
 * effects render into a cairo group, which is tinted and then painted back. Reach runs a two-bone
 * solve and writes the angles into a Pose, and the two Solve wrappers solve a pose and then move
 * the joints onto the ground or onto a grip.
 */
#include "tools/artgen/characters/figure.h"

#include "tools/artgen/characters/figure_parts.h"

#include <algorithm>

namespace art::chars {
namespace {

// Draws the x-ray skeleton. The spine and limb segments are stroked as one path, followed by three
// rib arcs, a pelvis ring and a skull with dark sockets.
void DrawBones(cairo_t* cr, const Joints& j, const Proportions& b) {
    Rgb bone = Hex(0x16264a);
    cairo_save(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 1.2);
    SetColour(cr, bone);
    auto seg = [&](Vec a, Vec c) {
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, c.x, c.y);
    };
    seg(j.hip, j.neckTop);
    for (const Limb* l : {&j.armN, &j.armF, &j.legN, &j.legF}) {
        seg(l->root, l->mid);
        seg(l->mid, l->end);
    }
    cairo_stroke(cr);
    // ribs and pelvis
    Vec fw = ForwardOf(j.spineHigh), up = UpOf(j.spineHigh);
    cairo_set_line_width(cr, 0.9);
    // Ribs sit at 45, 65 and 85% of the way from the waist to the neck base, each curved upward.
    // They are narrower in the side view.
    for (double t : {0.45, 0.65, 0.85}) {
        Vec m = Lerp(j.waist, j.neckBase, t);
        double w = b.chestW * (j.view == View::Side ? 0.9 : 1.0);
        Vec a = m - fw * w, c = m + fw * w;
        cairo_move_to(cr, a.x, a.y);
        cairo_curve_to(cr, a.x - up.x, a.y - up.y + 1.5, c.x - up.x, c.y - up.y + 1.5, c.x, c.y);
    }
    cairo_stroke(cr);
    cairo_arc(cr, j.hip.x, j.hip.y, b.hipW * 0.6, 0, 2 * kPi);
    cairo_stroke(cr);
    // skull with dark sockets
    double r = b.headR * 0.8;
    cairo_arc(cr, j.headC.x, j.headC.y, r, 0, 2 * kPi);
    cairo_stroke(cr);
    // The side view has a single socket shifted forward; other views have two, at plus and minus
    // 0.4 of the skull radius.
    double ex = j.view == View::Side ? r * 0.45 : 0;
    for (double s : j.view == View::Side ? std::vector<double>{1.0} : std::vector<double>{-0.4, 0.4}) {
        Vec e = j.headC + Vec{j.view == View::Side ? ex : s * r, r * 0.1};
        cairo_arc(cr, e.x, e.y, r * 0.28, 0, 2 * kPi);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void DrawSide(cairo_t* cr, const FigureCtx& f) {
    const Joints& j = f.j;
    double ow = f.look.outline;
    // The layers can be filled in any order; only the draw order at the end decides what covers
    // what.
    Layer back, farArm, farLeg, torso, nearLeg, garment, head, weapon, nearArm;
    if (!f.ex.noHead) AddTails(back, f, false);
    // The weapon lands in exactly one layer: behind everything, in the far arm, or in its own
    // layer between the head and the near arm.
    if (f.ex.weaponBehind) AddWeapon(back, f);
    AddArm(farArm, f, j.armF, true);
    if (f.ex.gunInFarHand && !f.ex.weaponBehind) AddWeapon(farArm, f);
    AddLeg(farLeg, f, j.legF, true);
    // The far half of the lower garment goes with the far leg. The near half gets its own layer
    // over the near leg.
    AddLowerGarment(farLeg, f, true);
    AddTorso(torso, f);
    AddLeg(nearLeg, f, j.legN, false);
    AddLowerGarment(garment, f, false);
    if (!f.ex.noHead) {
        AddHead(head, f);
        AddScarfWrap(head, f);
        AddTails(head, f, true);
    }
    if (!f.ex.gunInFarHand && !f.ex.weaponBehind) AddWeapon(weapon, f);
    AddArm(nearArm, f, j.armN, false);
    // the pelvis covers the tops of both thighs
    for (const Layer* l : {&back, &farArm, &farLeg, &nearLeg, &torso, &garment, &head, &weapon, &nearArm})
        l->Draw(cr, ow);
}

void DrawFrontal(cairo_t* cr, const FigureCtx& f) {
    const Joints& j = f.j;
    double ow = f.look.outline;
    Layer back, legs, torso, arms, head, front, weapon;
    if (!f.ex.noHead) AddTails(back, f, false);
    AddLeg(legs, f, j.legF, false);
    AddLeg(legs, f, j.legN, false);
    AddTorsoFrontal(torso, f);
    if (f.look.bottom == Bottom::Hakama || f.look.bottom == Bottom::Skirt) {
        // a frontal skirt or hakama: one flared shape from the waist
        const Proportions& b = f.look.body;
        bool hak = f.look.bottom == Bottom::Hakama;
        Vec w = Lerp(j.hip, j.waist, 0.5);
        double cx = j.hip.x, wx = b.waistW * 1.1;
        // The hakama hem drops to the lower foot plus 0.5, while the skirt ends half a thigh below
        // the hip.
        double hemY = hak ? std::max(j.legN.end.y, j.legF.end.y) + 0.5 : j.hip.y + b.thigh * 0.5;
        double hw = hak ? b.hipW * 1.9 : b.hipW * 1.55;
        // Nine points run from the waist, out past the hips, to the hem. The middle hem point
        // rises 1.5 for a hakama, which splits it between the legs, and drops 0.8 for a skirt.
        std::vector<Vec> pts = {w + Vec{-wx, 0}, w + Vec{wx, 0}, {cx + b.hipW * 1.15, j.hip.y + 3},
                                {cx + hw, hemY}, {cx + hw * 0.3, hemY + 0.8}, {cx, hemY - (hak ? 1.5 : -0.8)},
                                {cx - hw * 0.3, hemY + 0.8}, {cx - hw, hemY}, {cx - b.hipW * 1.15, j.hip.y + 3}};
        Rgb c = f.look.second;
        torso.Add([pts](cairo_t* cr2) { SmoothClosedPath(cr2, pts); }, Blob(w, hw * 2, c, 0.25, 0.4));
        Rgb pl = Shade(c, 0.4);
        // Four pleat lines fan out from near the waist centre to the hem, spread in proportion to
        // the hem width.
        torso.AddLine([w, cx, hw, hemY](cairo_t* cr2) {
            for (double t : {-0.6, -0.2, 0.2, 0.6}) {
                cairo_move_to(cr2, cx + t * 3.0, w.y + 3);
                cairo_line_to(cr2, cx + t * hw, hemY - 0.5);
            }
        }, pl, 0.5, 0.8);
    }
    AddArm(arms, f, j.armF, false);
    AddArm(arms, f, j.armN, false);
    if (!f.ex.noHead) {
        // Seen from behind, the scarf wrap goes under the head; in other views it goes over it.
        if (j.view == View::Back) AddScarfWrap(head, f);
        AddHead(head, f);
        if (j.view != View::Back) AddScarfWrap(head, f);
        AddTails(front, f, true);
    }
    AddWeapon(weapon, f);
    if (j.view == View::Back) {
        // seen from behind the arms reach away from us, under the head
        for (const Layer* l : {&back, &legs, &torso, &front, &arms, &head, &weapon}) l->Draw(cr, ow);
    } else {
        for (const Layer* l : {&back, &legs, &torso, &weapon, &arms, &head, &front}) l->Draw(cr, ow);
    }
}

}  // namespace

void DrawFigure(cairo_t* cr, const Joints& j, const Look& look, const Extras& ex) {
    // When dim, xray or fade is set, the figure is drawn into a group so the effects apply to it
    // alone.
    FigureCtx f{j, look, ex};
    bool grouped = ex.dim > 0 || ex.xray || ex.fade > 0;
    if (grouped) cairo_push_group(cr);
    if (j.view == View::Side)
        DrawSide(cr, f);
    else
        DrawFrontal(cr, f);
    // The flash is drawn inside the group, so it dims and fades with the figure. Its axis runs to
    // the muzzle from 60% along the gun hand, or from the grip.
    if (ex.flash && ex.held != Held::None && !ex.weaponBehind) {
        Vec ax = ex.muzzle - (ex.held == Held::Gun ? Lerp(j.armN.end, j.armN.tip, 0.6) : ex.grip);
        DrawMuzzleFlash(cr, ex.muzzle, ax, ex.held == Held::Gun ? 4.5 : 6.0);
    }
    // Everything below runs only for grouped figures, so the glint appears only together with dim,
    // xray or fade.
    if (!grouped) return;
    if (ex.xray) {
        // ATOP tints only the pixels the figure already covers. The operator is reset to OVER
        // before the bones are drawn on top.
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        SetColour(cr, pal::kMoonHi, 0.9);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        DrawBones(cr, j, look.body);
    }
    if (ex.dim > 0) {
        cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
        SetColour(cr, Hex(0x06080c), std::min(1.0, ex.dim));
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    }
    cairo_pop_group_to_source(cr);
    // A fade of 1 or more paints the group fully transparent.
    cairo_paint_with_alpha(cr, 1.0 - std::min(1.0, ex.fade));
    // The glint is painted after the group, so it stays bright on a dimmed or faded figure.
    if (ex.glint) {
        // two eyes catching the light
        double r = look.body.headR;
        for (double dx : {-0.38, 0.38}) {
            Vec e = j.headC + Vec{dx * r, 0.12 * r};
            EllipsePath(cr, e, 0.16 * r, 0.1 * r);
            SetColour(cr, pal::kMoonHi, 0.9);
            cairo_fill(cr);
        }
    }
}

void DrawGoggles(cairo_t* cr, const Joints& j, const Look& look, const Extras& ex) {
    FigureCtx f{j, look, ex};
    Layer l;
    AddGoggles(l, f);
    l.Draw(cr, look.outline);
}

// A two-bone solve. The target distance is clamped just inside the reachable range, so an
// out-of-reach target leaves the limb almost straight toward it. With bone lengths 10 and 10 and a
// distance of 10, cosA is 0.5, so the upper bone turns 60 degrees off the direct line.
void Reach(Pose& pose, const Joints& j, const Proportions& b, LimbId id, Vec target, bool flip) {
    bool arm = id == LimbId::ArmN || id == LimbId::ArmF;
    bool nearSide = id == LimbId::ArmN || id == LimbId::LegN;
    const Limb& limb = id == LimbId::ArmN ? j.armN : id == LimbId::ArmF ? j.armF : id == LimbId::LegN ? j.legN : j.legF;
    double l1 = arm ? b.upperArm : b.thigh, l2 = arm ? b.foreArm : b.shin;
    Vec d = target - limb.root;
    double dist = std::clamp(Length(d), std::fabs(l1 - l2) + 0.01, l1 + l2 - 0.01);
    // Angles are measured from straight down, as atan2(x, y).
    double toward = std::atan2(d.x, d.y) * 180 / kPi;
    double cosA = (l1 * l1 + dist * dist - l2 * l2) / (2 * l1 * dist);
    double alpha = std::acos(std::clamp(cosA, -1.0, 1.0)) * 180 / kPi;
    bool mirrored = j.view != View::Side && !nearSide;
    double upper;
    if (j.view == View::Side) {
        // elbows down and back, knees forward
        bool positive = arm ? flip : !flip;
        upper = positive ? toward + alpha : toward - alpha;
    } else {
        // facing us or turned away: knees and raised elbows point outward,
        // other elbows down
        double a = toward + alpha, b = toward - alpha;
        Vec ma = limb.root + LimbDir(a) * l1, mb = limb.root + LimbDir(b) * l1;
        double centre = j.hip.x;
        // Legs, and arms reaching more than 4 above their root, bend outward, away from the hip's
        // x. Other arms take the lower elbow. flip inverts the choice in every view.
        bool outward = !arm || target.y < limb.root.y - 4;
        bool pickA = outward ? std::fabs(ma.x - centre) > std::fabs(mb.x - centre) : ma.y > mb.y;
        if (flip) pickA = !pickA;
        upper = pickA ? a : b;
    }
    Vec mid = limb.root + LimbDir(upper) * l1;
    // The end is the target pulled in to the clamped distance along the same direction.
    Vec end = limb.root + Normalised(d) * dist;
    double lower = std::atan2(end.x - mid.x, end.y - mid.y) * 180 / kPi;
    // The loops below wrap the difference into -180..180.
    double bend = lower - upper;
    while (bend > 180) bend -= 360;
    while (bend < -180) bend += 360;
    double* a = id == LimbId::ArmN ? pose.armN : id == LimbId::ArmF ? pose.armF : id == LimbId::LegN ? pose.legN : pose.legF;
    // In the frontal and back views, far-side limbs store mirrored angles.
    double sign = mirrored ? -1.0 : 1.0;
    a[0] = sign * upper;
    // a knee's bend turns the shin back in the side view
    a[1] = (!arm && j.view == View::Side) ? -bend : sign * bend;
}

// Solves the pose, then lets StandOn place the joints for the given ground line.
Joints SolveOnGround(const Pose& pose, const Proportions& body, double groundY, View view, bool withHands) {
    Joints j = Solve(pose, body, view);
    StandOn(j, body, groundY, withHands);
    return j;
}

// Solves the pose, then shifts every joint so the near hand's end lands on grip.
Joints SolveHanging(const Pose& pose, const Proportions& body, Vec grip, View view) {
    Joints j = Solve(pose, body, view);
    Shift(j, grip - j.armN.end);
    return j;
}

}  // namespace art::chars
