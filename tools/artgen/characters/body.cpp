// Trunk, arms, legs and the clothes on them.
#include "tools/artgen/characters/figure_parts.h"

namespace art::chars {
namespace {

// Far limbs are pulled 32% of the way toward pal::kOutline, so a full red channel of 1.0 drops to
// about 0.69.
Rgb FarShade(Rgb c, bool far) { return far ? Shade(c, 0.32) : c; }

// Colour of the sleeve, trouser leg, glove and boot for this costume.
Rgb SleeveColour(const Look& l) { return l.main; }
// Skirted costumes take the trim colour for the legs. Every other bottom uses the second colour.
Rgb LegColour(const Look& l) { return l.bottom == Bottom::Skirt ? l.trim : l.second; }

// The lambda copies the two ends and radii by value. The shading radius is the larger of the two
// end radii.
void AddCapsule(Layer& layer, Vec a, Vec b, double ra, double rb, Rgb c, bool outlined = true) {
    layer.Add([=](cairo_t* cr) { CapsulePath(cr, a, b, ra, rb); }, Cylinder(a, b, std::max(ra, rb), c),
              outlined);
}

// A thin light seam along a limb, on its lit side.
void AddPiping(Layer& layer, Vec a, Vec b, double offset, Rgb c) {
    // Whichever way Perp turns, n is flipped so that its dot product with (-0.6, -0.8) is not
    // negative. The seam then sits on the up-left side, because Cairo's y grows downward.
    Vec n = Perp(Normalised(b - a));
    if (n.x * -0.6 + n.y * -0.8 < 0) n = n * -1.0;
    // The seam runs from 12% to 88% along the limb, so it stops short of both joints.
    Vec s = Lerp(a, b, 0.12) + n * offset, e = Lerp(a, b, 0.88) + n * offset;
    layer.AddLine([s, e](cairo_t* cr) {
        cairo_move_to(cr, s.x, s.y);
        cairo_line_to(cr, e.x, e.y);
    }, c, 0.6, 0.75);
}

// A boot, shoe or sock over the foot, from the ankle to the toe.
void AddFoot(Layer& layer, const FigureCtx& f, const Limb& leg, bool far) {
    const Look& l = f.look;
    const Proportions& b = l.body;
    // up is flipped until its y is not positive. It then points screen-up whichever way the foot
    // faces.
    Vec fd = LimbDir(leg.a2);
    Vec up = Perp(fd);  // points up when the foot points right
    if (up.y > 0) up = up * -1.0;
    Vec heel = leg.heel, toe = leg.tip;
    // The heel height is the ankle size plus 1.2. The heel top is at 0.9 of it and the toe top at
    // 0.55.
    double h = b.ankle + 1.2;
    // Tabi replace the boot colour with a fixed pale colour. FarShade comes after, so a far tabi
    // is darkened too.
    Rgb c = l.footwear == Footwear::Tabi ? Hex(0xe8ecf2) : l.boots;
    c = FarShade(c, far);
    // The seven points go heel base, heel top, behind and past the ankle, toe top, toe tip, then
    // under the toe. SmoothClosedPath joins them.
    std::vector<Vec> pts = {heel + up * 0.2,        heel + up * (h * 0.9),   leg.end + up * 0.4 - fd * 1.4,
                            leg.end + fd * 1.8,     toe + up * (h * 0.55),  toe + fd * 0.6 + up * 0.3,
                            toe - fd * 0.2};
    layer.Add([pts](cairo_t* cr) { SmoothClosedPath(cr, pts); }, Blob(Lerp(heel, toe, 0.4), b.foot, c));
    // The tabi test comes after the sneaker test and overrides it. Any other footwear gets its own
    // colour 55% toward the outline.
    Rgb sole = l.footwear == Footwear::Sneakers ? Hex(0xe8e4dc) : Shade(c, 0.55);
    if (l.footwear == Footwear::Tabi) sole = Hex(0x3a2a24);
    // The sole starts 0.6 forward of the heel and ends at the toe.
    layer.AddLine([heel, toe, fd](cairo_t* cr) {
        cairo_move_to(cr, heel.x + fd.x * 0.6, heel.y + fd.y * 0.6);
        cairo_line_to(cr, toe.x, toe.y);
    }, sole, 1.0);
}

}  // namespace

// The side-view outline takes its hip and waist points from the lower spine's forward vector, and
// its chest and shoulder points from the upper spine's. A bent spine therefore bends the outline.
// The front offsets are larger than the back ones at the chest (1.05 against 0.95). Hoodies and
// haori widen the middle of the torso by 12%.
void AddTorso(Layer& layer, const FigureCtx& f) {
    const Joints& j = f.j;
    const Look& l = f.look;
    const Proportions& b = l.body;
    Vec fl = ForwardOf(j.spineLow), fh = ForwardOf(j.spineHigh);
    Vec uh = UpOf(j.spineHigh);
    double bulk = (l.top == Top::Hoodie || l.top == Top::Haori) ? 1.12 : 1.0;
    Vec chestMid = Lerp(j.waist, j.neckBase, 0.5);
    // down is fixed to screen-down, not to the spine, so the hip points hang straight whatever the
    // lean.
    Vec down = {0, 1};
    std::vector<Vec> pts = {
        j.hip + fl * (b.hipW * 0.72) + down * 0.4,
        j.waist + fl * (b.waistW * bulk),
        chestMid + fh * (b.chestW * 1.05 * bulk),
        j.neckBase + fh * (b.shoulderW * 0.55) - uh * 1.5,
        j.neckBase + uh * 0.5,
        j.neckBase - fh * (b.shoulderW * 0.75) - uh * 1.0,
        chestMid - fh * (b.chestW * 0.95 * bulk),
        j.waist - fh * (b.waistW * 0.9 * bulk),
        j.hip - fl * (b.hipW * 0.95) + down * 1.0,
        j.hip + down * (b.hipW * 0.42),
    };
    Rgb body = l.main;
    layer.Add([pts](cairo_t* cr) { SmoothClosedPath(cr, pts); },
              Cylinder(j.hip, j.neckBase, b.chestW * 1.1, body, 0.3, 0.45));

    // The vest or armour shell is added after the body with a wider scale: g is 1.25 for armour
    // and 1.12 for a vest. Armour takes the costume's main colour instead of vestColour.
    if (l.vest || l.top == Top::Armour) {
        Rgb vc = l.top == Top::Armour ? l.main : l.vestColour;
        double g = l.top == Top::Armour ? 1.25 : 1.12;
        std::vector<Vec> v = {
            j.waist + fl * (b.waistW * g) + down * 2.5,
            chestMid + fh * (b.chestW * 1.1 * g),
            j.neckBase + fh * (b.shoulderW * 0.5) - uh * 2.0,
            j.neckBase - fh * (b.shoulderW * 0.7) - uh * 2.0,
            chestMid - fh * (b.chestW * 1.0 * g),
            j.waist - fh * (b.waistW * 1.0 * g) + down * 2.5,
        };
        layer.Add([v](cairo_t* cr) { SmoothClosedPath(cr, v); },
                  Cylinder(j.waist, j.neckBase, b.chestW * 1.2, vc, 0.32, 0.45));
        // pouches on the front of the vest
        Vec p0 = j.waist + fl * (b.waistW * g * 0.75) + uh * 2.5;
        Rgb pc = Shade(vc, 0.18);
        // The pouch is a quad 4.4 long along the spine's up and 2.4 deep along its forward.
        layer.Add([p0, uh, fh](cairo_t* cr) {
            PolygonPath(cr, {p0 - uh * 2.2, p0 + uh * 2.2, p0 + uh * 2.2 + fh * 2.4, p0 - uh * 2.2 + fh * 2.4});
        }, Solid(pc));
        if (l.top == Top::Armour) {
            // a status light on the chest plate
            Vec lamp = Lerp(j.waist, j.neckBase, 0.72) + fh * (b.chestW * 0.95);
            Rgb lc = l.accent;
            // The lamp takes the accent colour and is added without an outline.
            layer.Add([lamp](cairo_t* cr) { EllipsePath(cr, lamp, 0.9, 0.9); }, Solid(lc), false);
            // There are two bands across the plate, at 35% and 70% of the way from waist to neck.
            // Each runs from 0.9 chestW behind to 1.1 chestW ahead.
            Vec a = Lerp(j.waist, j.neckBase, 0.35), c = Lerp(j.waist, j.neckBase, 0.7);
            layer.AddLine([a, c, fh, b](cairo_t* cr) {
                for (Vec m : {a, c}) {
                    Vec s = m - fh * (b.chestW * 0.9), e = m + fh * (b.chestW * 1.1);
                    cairo_move_to(cr, s.x, s.y);
                    cairo_line_to(cr, e.x, e.y);
                }
            }, Shade(vc, 0.5), 0.8);
        }
    }

    // Only suit, haori and hoodie tops get an extra detail here. Other tops fall to default and
    // add nothing.
    switch (l.top) {
    case Top::Suit: {
        // a lighter seam down the front panel
        Vec s0 = j.neckBase + fh * (b.shoulderW * 0.3) - uh * 1.5;
        Vec s1 = j.waist + fl * (b.waistW * 0.55);
        layer.AddLine([s0, s1](cairo_t* cr) {
            cairo_move_to(cr, s0.x, s0.y);
            cairo_line_to(cr, s1.x, s1.y);
        }, l.trim, 0.7, 0.9);
        break;
    }
    case Top::Haori: {
        // crossed collar with the red under-collar
        Vec c0 = j.neckBase - fh * 1.5 + uh * 0.2;
        Vec c1 = Lerp(j.waist, j.neckBase, 0.35) + fh * (b.chestW * 0.95);
        layer.AddLine([c0, c1](cairo_t* cr) {
            cairo_move_to(cr, c0.x, c0.y);
            cairo_line_to(cr, c1.x, c1.y);
        }, l.accent, 1.1);
        break;
    }
    case Top::Hoodie: {
        // the hood bunched behind the neck, and the front pocket
        Vec h = j.neckBase - fh * (b.shoulderW * 0.6) + uh * 0.5;
        layer.Add([h](cairo_t* cr) { EllipsePath(cr, h, 3.4, 2.6, 20); }, Blob(h, 3.4, Shade(l.main, 0.1)));
        Vec p = Lerp(j.waist, j.hip, 0.2) + fl * (b.waistW * 0.6);
        layer.AddLine([p, uh, fl](cairo_t* cr) {
            Vec a = p + uh * 3.0, c = p - uh * 1.0 + fl * 1.0;
            cairo_move_to(cr, a.x, a.y);
            cairo_line_to(cr, c.x, c.y);
        }, Shade(l.main, 0.45), 0.7);
        break;
    }
    default:
        break;
    }

    // belt (not under hakama, whose ties sit higher, nor on a hoodie)
    if (l.bottom != Bottom::Hakama && l.top != Top::Hoodie) {
        // The belt sits 45% of the way from hip to waist. It reaches 0.98 hipW back and 0.92 hipW
        // forward. The buckle is 1.2 in from the front end, half-way toward the moon highlight.
        Vec w0 = Lerp(j.hip, j.waist, 0.45);
        Vec a = w0 - fl * (b.hipW * 0.98), c = w0 + fl * (b.hipW * 0.92);
        Rgb belt = l.belt;
        layer.Add([a, c](cairo_t* cr) { CapsulePath(cr, a, c, 1.2, 1.2); }, Solid(belt), false);
        Vec buckle = c - fl * 1.2;
        layer.Add([buckle](cairo_t* cr) { EllipsePath(cr, buckle, 0.9, 1.1); }, Solid(Lit(belt, 0.5)), false);
    }
}

// This is the facing version. Widths go out symmetrically along ac, which is perpendicular to each
// spine's up. The shoulders use shoulderHalf + 1.2 instead of shoulderW, and the chest mid-point
// sits at 0.55. Shading is a chest-centred Blob, and there are no pouches, lamp, collar or hood
// details.
void AddTorsoFrontal(Layer& layer, const FigureCtx& f) {
    const Joints& j = f.j;
    const Look& l = f.look;
    const Proportions& b = l.body;
    Vec up = UpOf(j.spineHigh), upl = UpOf(j.spineLow);
    // ac is Perp(up) negated. Its sign decides which side the first outline points fall on, so the
    // point order stays consistent.
    Vec ac = Perp(up) * -1.0, acl = Perp(upl) * -1.0;
    double bulk = (l.top == Top::Hoodie || l.top == Top::Haori) ? 1.12 : 1.0;
    Vec chestMid = Lerp(j.waist, j.neckBase, 0.55);
    std::vector<Vec> pts = {
        j.hip + acl * (b.hipW * 1.0) + upl * -1.5,
        j.waist + acl * (b.waistW * 0.95 * bulk),
        chestMid + ac * (b.chestW * 1.05 * bulk),
        j.neckBase + ac * (b.shoulderHalf + 1.2) - up * 1.2,
        j.neckBase + up * 0.6,
        j.neckBase - ac * (b.shoulderHalf + 1.2) - up * 1.2,
        chestMid - ac * (b.chestW * 1.05 * bulk),
        j.waist - acl * (b.waistW * 0.95 * bulk),
        j.hip - acl * (b.hipW * 1.0) + upl * -1.5,
        j.hip + upl * -(b.hipW * 0.6),
    };
    layer.Add([pts](cairo_t* cr) { SmoothClosedPath(cr, pts); },
              Blob(chestMid, b.chestW * 2.2, l.main, 0.3, 0.45));
    if (l.vest || l.top == Top::Armour) {
        Rgb vc = l.top == Top::Armour ? l.main : l.vestColour;
        std::vector<Vec> v = {j.waist + acl * (b.waistW * 1.15) - upl * 2.0, chestMid + ac * (b.chestW * 1.15),
                              j.neckBase + ac * 2.5 - up * 1.5,        j.neckBase - ac * 2.5 - up * 1.5,
                              chestMid - ac * (b.chestW * 1.15),        j.waist - acl * (b.waistW * 1.15) - upl * 2.0};
        layer.Add([v](cairo_t* cr) { SmoothClosedPath(cr, v); }, Blob(chestMid, b.chestW * 2.2, vc, 0.32, 0.45));
    }
    if (l.top == Top::Suit) {
        // The suit seam runs straight down the middle, from just below the neck base to the waist.
        Vec s0 = j.neckBase - up * 1.5, s1 = j.waist;
        layer.AddLine([s0, s1](cairo_t* cr) {
            cairo_move_to(cr, s0.x, s0.y);
            cairo_line_to(cr, s1.x, s1.y);
        }, l.trim, 0.7, 0.8);
    }
    if (l.bottom != Bottom::Hakama && l.top != Top::Hoodie) {
        Vec w0 = Lerp(j.hip, j.waist, 0.45);
        Vec a = w0 - acl * (b.hipW * 1.0), c = w0 + acl * (b.hipW * 1.0);
        layer.Add([a, c](cairo_t* cr) { CapsulePath(cr, a, c, 1.2, 1.2); }, Solid(l.belt), false);
    }
}

// bag widens every sleeve capsule by 20% for hoodies. Haori, hoodie and dress tops show bare hands
// in skin colour. Other tops use the glove colour.
void AddArm(Layer& layer, const FigureCtx& f, const Limb& arm, bool far) {
    const Look& l = f.look;
    const Proportions& b = l.body;
    double bag = l.top == Top::Hoodie ? 1.2 : 1.0;
    Rgb sleeve = FarShade(SleeveColour(l), far);
    Rgb glove = FarShade(l.top == Top::Haori || l.top == Top::Hoodie || l.top == Top::Dress ? l.skin : l.gloves, far);
    // The dress arm is bare skin at 85% width, starting 30% down the upper arm. The puffed sleeve
    // ellipse is added afterwards near the shoulder. The early return skips the gauntlet, the hand
    // mitten and the shoulder guard.
    if (l.top == Top::Dress) {
        // puffed short sleeves, bare arms
        Rgb skin = FarShade(l.skin, far);
        AddCapsule(layer, Lerp(arm.root, arm.mid, 0.3), arm.mid, b.upperArmW0 * 0.85, b.upperArmW1 * 0.85, skin);
        AddCapsule(layer, arm.mid, arm.end, b.foreArmW0 * 0.85, b.foreArmW1 * 0.85, skin);
        Vec h0 = arm.end, h1 = arm.tip;
        layer.Add([h0, h1, b](cairo_t* cr) { CapsulePath(cr, h0, h1, b.foreArmW1, b.foreArmW1 * 0.8); }, Solid(skin));
        Vec p = Lerp(arm.root, arm.mid, 0.22);
        layer.Add([p, b](cairo_t* cr) { EllipsePath(cr, p, b.upperArmW0 * 1.5, b.upperArmW0 * 1.35); },
                  Blob(p, b.upperArmW0 * 1.5, sleeve));
        return;
    }

    if (l.top == Top::Haori) {
        // the wide sleeve hangs from the arm, swept by the wind
        Vec hang = Normalised(Vec{f.ex.wind.x * 0.6, 1.0}) * 8.5;
        Vec a = Lerp(arm.root, arm.mid, 0.25), c = Lerp(arm.mid, arm.end, 0.95);
        std::vector<Vec> s = {a, arm.mid, c, c + hang + Vec{-1.0, 0}, Lerp(a, c, 0.5) + hang * 1.05,
                              a + hang * 0.6};
        Rgb sc = FarShade(l.main, far);
        // The haori sleeve is added before the upper-arm capsule.
        layer.Add([s](cairo_t* cr) { SmoothClosedPath(cr, s); }, Blob(arm.mid, 9, sc, 0.2, 0.35));
    }
    AddCapsule(layer, arm.root, arm.mid, b.upperArmW0 * bag, b.upperArmW1 * bag, sleeve);
    if (l.top == Top::Suit) AddPiping(layer, arm.root, arm.mid, b.upperArmW0 * 0.55, FarShade(l.trim, far));
    // Suit, uniform and armour split the forearm at its middle. The sleeve runs to the middle
    // point, and the glove (or armour colour) runs from there to the wrist. Armour flares the cuff
    // to 1.35 of the wrist width at its elbow end.
    bool gauntlet = l.top == Top::Suit || l.top == Top::Uniform || l.top == Top::Armour;
    if (gauntlet) {
        Vec g = Lerp(arm.mid, arm.end, 0.5);
        AddCapsule(layer, arm.mid, g, b.foreArmW0 * bag, b.foreArmW1 * bag, sleeve);
        Rgb gl = l.top == Top::Armour ? FarShade(l.main, far) : glove;
        AddCapsule(layer, g, arm.end, b.foreArmW1 * (l.top == Top::Armour ? 1.35 : 1.05), b.foreArmW1 * 1.05, gl);
    } else {
        AddCapsule(layer, arm.mid, arm.end, b.foreArmW0 * bag, b.foreArmW1 * bag, sleeve);
    }
    // the hand: a mitten from the wrist to the finger tips
    Vec h0 = arm.end, h1 = arm.tip;
    // The mitten narrows from 1.05 to 0.85 of the forearm's wrist width between the wrist and the
    // finger tips.
    layer.Add([h0, h1, b](cairo_t* cr) { CapsulePath(cr, h0, h1, b.foreArmW1 * 1.05, b.foreArmW1 * 0.85); },
              Cylinder(h0, h1, 2.0, glove));
    if (l.top == Top::Armour) {
        // the shoulder guard
        Vec s = arm.root + LimbDir(arm.a0) * 1.5;
        Rgb pc = FarShade(Lit(l.main, 0.08), far);
        layer.Add([s, b](cairo_t* cr) { EllipsePath(cr, s, b.upperArmW0 * 1.7, b.upperArmW0 * 1.5); },
                  Blob(s, b.upperArmW0 * 1.8, pc));
        Vec d = LimbDir(arm.a0);
        Vec s0 = s - Perp(d) * (b.upperArmW0 * 1.2), s1 = s + Perp(d) * (b.upperArmW0 * 1.2);
        Rgb stripe = FarShade(l.accent, far);
        layer.AddLine([s0, s1](cairo_t* cr) {
            cairo_move_to(cr, s0.x, s0.y);
            cairo_line_to(cr, s1.x, s1.y);
        }, stripe, 1.0, 0.9);
    }
}

void AddLeg(Layer& layer, const FigureCtx& f, const Limb& leg, bool far) {
    const Look& l = f.look;
    const Proportions& b = l.body;
    Rgb trouser = FarShade(LegColour(l), far);
    // The hakama is drawn by AddLowerGarment, so here the leg adds only its foot.
    if (l.bottom == Bottom::Hakama) {
        // only the feet show under the hakama
        AddFoot(layer, f, leg, far);
        return;
    }
    Rgb boot = FarShade(l.boots, far);
    bool highBoot = l.footwear == Footwear::Boots;
    AddCapsule(layer, leg.root, leg.mid, b.thighW0, b.thighW1, trouser);
    if (l.bottom == Bottom::Suit) AddPiping(layer, leg.root, leg.mid, b.thighW0 * 0.55, FarShade(l.trim, far));
    // High boots split the shin 42% below the knee, with trouser above and boot below. The boot
    // part is 5 to 6% wider than the trouser.
    if (highBoot) {
        Vec k = Lerp(leg.mid, leg.end, 0.42);
        AddCapsule(layer, leg.mid, k, b.shinW0, b.shinW0 * 0.95, trouser);
        AddCapsule(layer, k, leg.end, b.shinW0 * 1.06, b.shinW1 * 1.05, boot);
    } else {
        AddCapsule(layer, leg.mid, leg.end, b.shinW0, b.shinW1, trouser);
    }
    // Armoured legs get a round knee pad centred on the knee joint.
    if (l.bottom == Bottom::Armour) {
        Vec k = leg.mid;
        Rgb pc = FarShade(Lit(l.main, 0.05), far);
        layer.Add([k, b](cairo_t* cr) { EllipsePath(cr, k, b.shinW0 * 1.35, b.shinW0 * 1.35); }, Blob(k, 3, pc));
    }
    AddFoot(layer, f, leg, far);
}

// farPart picks the far or near leg. Only hakama and skirts draw anything here, and a skirt draws
// only on the near call.
void AddLowerGarment(Layer& layer, const FigureCtx& f, bool farPart) {
    const Joints& j = f.j;
    const Look& l = f.look;
    const Proportions& b = l.body;
    if (l.bottom == Bottom::Hakama) {
        const Limb& leg = farPart ? j.legF : j.legN;
        Rgb c = FarShade(l.second, farPart);
        // a wide trouser leg from the waist to the ankle, flaring at the hem
        Vec top = Lerp(j.hip, j.waist, 0.45);
        Vec sway = Vec{f.ex.wind.x * 1.5, 0};
        // the ribbon's rounded end reaches past its last point: stop short of the sole
        Vec hem = leg.end - Normalised(leg.end - leg.mid) * 2.2 + sway;
        std::vector<Vec> centre = {top, leg.root, leg.mid, Lerp(leg.mid, hem, 0.55), hem};
        // The ribbon widths grow from 0.95 hipW at the waist and hip to 1.7 thighW0 at the hem.
        // Each width matches one of the five centre points.
        std::vector<double> w = {b.hipW * 0.95, b.hipW * 0.95, b.thighW0 * 1.3, b.thighW0 * 1.45, b.thighW0 * 1.7};
        layer.Add([centre, w](cairo_t* cr) { RibbonPath(cr, centre, w); },
                  Cylinder(top, hem, b.thighW0 * 1.6, c, 0.25, 0.45));
        // pleats down the leg
        Rgb pl = Shade(c, 0.42);
        // The pleats start close to the knee at offsets t*3 (-1.2 and 1.05) and fan out at the hem
        // by t*hw*1.6. With thighW0 = 3, hw is 5.1 and the hem offsets are about -3.26 and 2.86.
        Vec kn = Perp(Normalised(hem - leg.mid));
        double hw = b.thighW0 * 1.7;
        layer.AddLine([leg, hem, kn, hw](cairo_t* cr) {
            for (double t : {-0.4, 0.35}) {
                Vec a = leg.mid + kn * (t * 3.0), e = hem + kn * (t * hw * 1.6);
                cairo_move_to(cr, a.x, a.y);
                cairo_line_to(cr, e.x, e.y);
            }
        }, pl, 0.6, 0.9);
        // The waist ties are added only on the near call, so they appear once.
        if (!farPart) {
            // the ties at the waist
            Vec fl = ForwardOf(j.spineLow);
            Vec w = Lerp(j.hip, j.waist, 0.55);
            Vec a = w - fl * (b.waistW * 1.05), e = w + fl * (b.waistW * 1.1);
            layer.Add([a, e](cairo_t* cr) { CapsulePath(cr, a, e, 1.4, 1.4); }, Solid(Shade(l.second, 0.15)));
        }
        return;
    }
    if (l.bottom == Bottom::Skirt && !farPart) {
        Vec fl = ForwardOf(j.spineLow);
        Vec w = Lerp(j.hip, j.waist, 0.5);
        Vec thighN = Lerp(j.legN.root, j.legN.mid, 0.5), thighF = Lerp(j.legF.root, j.legF.mid, 0.5);
        // The front hem follows whichever thigh has the larger x, pushed thighW0 + 2 right and 1.5
        // down. The back hem uses the other thigh, thighW0 + 2.5 left.
        Vec frontHem = (thighN.x > thighF.x ? thighN : thighF) + Vec{b.thighW0 + 2.0, 1.5};
        Vec backHem = (thighN.x > thighF.x ? thighF : thighN) + Vec{-b.thighW0 - 2.5, 1.5};
        Vec sway = Vec{f.ex.wind.x * 1.5, 0};
        std::vector<Vec> pts = {w + fl * (b.waistW * 1.05), frontHem + sway, Lerp(frontHem, backHem, 0.5) + Vec{0, 1.2} + sway,
                                backHem + sway, w - fl * (b.waistW * 1.05)};
        Rgb c = l.second;
        layer.Add([pts](cairo_t* cr) { SmoothClosedPath(cr, pts); }, Cylinder(w, frontHem, 5, c, 0.25, 0.45));
        Rgb pl = Shade(c, 0.45);
        // Three pleats sit at 30%, 55% and 80% of the way from the back hem to the front. Each
        // starts 35% of the way down from the waist.
        layer.AddLine([w, frontHem, backHem](cairo_t* cr) {
            for (double t : {0.3, 0.55, 0.8}) {
                Vec h = Lerp(backHem, frontHem, t);
                Vec a = Lerp(w, h, 0.35);
                cairo_move_to(cr, a.x, a.y);
                cairo_line_to(cr, h.x, h.y);
            }
        }, pl, 0.55, 0.9);
    }
}

}  // namespace art::chars
