// The touch of slimes and fairies: the creature's hit box against the lower
// part of the heroine. Her recovery time after a hit keeps one touch from
// hurting her again at once.
#include "enemies/creatures_kinds.h"
#include "player/weapons.h"
#include "shell/game_state.h"

namespace {

constexpr int TouchDamage = 15;

bool HeroineCanBeTouched() { return PlayerState < HeroineDown && DamageFlash == 0 && !PlayerHidden; }

}  // namespace

void HurtOnTouch(const Enemy& e) {
    const EnemyHitBox& h = EnemyHitBoxes[e.kind];
    int ex = e.x - ScrollX, ey = e.y + ScrollY;
    if (!HeroineCanBeTouched()) return;
    if (ex + h.left < PlayerX + 20 && PlayerX + 10 < ex + h.right && ey + h.top < PlayerY + 51 &&
        PlayerY + 10 < ey + h.bottom)
        DamagePlayer(TouchDamage, HeroineHit);
}
