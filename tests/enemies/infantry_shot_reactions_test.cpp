// What the heroine's rounds do to soldiers, creatures, bombs and machines.
#include <gtest/gtest.h>

#include "enemies/enemy_pool.h"
#include "enemies/shots.h"
#include "player/weapons.h"
#include "tests/enemies/infantry_test_world.h"

namespace {

using namespace infantry_test;

// Each test places targets and fires rounds while running only the shot pass, so every outcome
// comes from the hit alone, with no enemy frame moving, waking or turning a target.
class ShotReactionTest : public SoldierTest {
protected:
    // An enemy at column 10 (x 420, y 500), kept in place (no enemy frames run).
    static Enemy& Target(int kind, int column = 10) {
        SpawnEnemy(kind, column, 12, 0, 0, 0, 0, 0, 0, 0, 0);
        // Returns the highest-numbered occupied slot; when targets are placed one after another on
        // a fresh deck, that is the newest one, which the two-target tests rely on.
        for (int slot = EnemyPoolSize - 1; slot >= 0; --slot)
            if (EnemyPool[slot].state != EnemyFree) return EnemyPool[slot];
        // Reached only when the spawn placed nothing; slot 0 is then still free, so a state check
        // on it fails instead of crashing.
        return EnemyPool[0];
    }
    // A round flying right from x 330 along y, for eight frames (past x 490).
    static bool FliesOn(int ammo, int y = 505) {
        // Eight updates at 20 pixels a frame carry the round from x 330 to about x 490, past a
        // target at x 420.
        SpawnShot(ammo, 330, y, 0, 20, 0, 0);
        for (int frame = 0; frame < 8; ++frame) UpdateShots();
        // A round spent on the hit, or whose slot 0 now holds another kind of shot, counts as
        // stopped.
        return ShotPool[0].active && ShotPool[0].kind == ammo;
    }
};

TEST_F(ShotReactionTest, EachRoundAgainstEachKind) {
    struct Case {
        const char* what;
        int kind, ammo;
        int stateAfter;
        bool fliesOn;
        int stunAfter;
        int shotY;
    };
    // Each row gives the target's state afterwards, whether the round got past it, and the stun
    // the hit left; shotY moves the line of flight for targets hit off the usual height.
    const Case cases[] = {
        {"tranquilliser puts a soldier to sleep", Infantry, AmmoTranquilliser, EnemyAsleep, false, 0, 505},
        {"tranquilliser passes a reinforced soldier", ReinforcedInfantry, AmmoTranquilliser, EnemyActive, true, 0, 505},
        {"strong tranquilliser", ReinforcedInfantry, AmmoStrongTranquilliser, EnemyAsleep, false, 0, 505},
        {"tranquilliser on a slime", Slime, AmmoTranquilliser, EnemyActive, true, 0, 505},
        {"metal on a soldier", Infantry, AmmoMetal, EnemyActive, true, 0, 505},
        {"metal sets off a bomb", BombSoldier, AmmoMetal, EnemyDestroyed, true, 0, 505},
        {"metal on a flower", MechanicalFlower, AmmoMetal, EnemyActive, true, 0, 505},
        {"armour-piercing kills a flower", MechanicalFlower, AmmoArmourPiercing, EnemyDestroyed, true, 0, 505},
        {"armour-piercing kills a fairy", Fairy, AmmoArmourPiercing, EnemyDestroyed, true, 0, 505},
        {"laser kills a fairy", Fairy, AmmoLaser, EnemyDestroyed, true, 0, 505},
        {"laser passes a camera", FixedCamera, AmmoLaser, EnemyActive, true, 0, 505},
        {"ring-air-hole knocks out a reinforced soldier", ReinforcedInfantry, AmmoRingAirHole, EnemyKnockedOut, false, 0, 505},
        {"ring-air-hole on a bomb", BombSoldier, AmmoRingAirHole, EnemyActive, true, 0, 505},
        {"spark stuns a camera", FixedCamera, AmmoSpark, EnemyActive, false, 200, 505},
        {"spark stuns a drone 10 pixels off", VerticalUad, AmmoSpark, EnemyActive, false, 200, 475},
        {"spark bursts on a gun camera", FixedGunCamera, AmmoSpark, EnemyActive, false, 0, 505},
        {"plasma stuns a camera longer", RotatingCamera, AmmoPlasma, EnemyActive, false, 400, 505},
        {"plasma stuns a turret", Turret, AmmoPlasma, EnemyActive, false, 250, 505},
        {"spark passes a soldier", Infantry, AmmoSpark, EnemyActive, true, 0, 505},
    };
    for (const Case& c : cases) {
        ResetWorld();
        Enemy& e = Target(c.kind);
        bool fliesOn = FliesOn(c.ammo, c.shotY);
        EXPECT_EQ(e.state, c.stateAfter) << c.what;
        EXPECT_EQ(fliesOn, c.fliesOn) << c.what;
        // No enemy frame has run since the hit, so the stun is still at the value the hit set, not
        // yet counted down.
        EXPECT_EQ(e.stunTimer, c.stunAfter) << c.what;
    }
}

TEST_F(ShotReactionTest, MetalRoundsKillSlimesButNotFairies) {
    Enemy& slime = Target(Slime, 10);
    Enemy& fairy = Target(Fairy, 11);
    // True here means the round went through the slime, destroying it, and then through the fairy
    // a column further on.
    EXPECT_TRUE(FliesOn(AmmoMetal));
    EXPECT_EQ(slime.state, EnemyDestroyed);
    EXPECT_EQ(fairy.state, EnemyActive);
}

// One round through a row: a tranquilliser passes the reinforced soldier and
// sends the ordinary one behind him to sleep; a metal round bursts two slimes.
TEST_F(ShotReactionTest, RoundsPassThroughWhatTheyCannotHurt) {
    Enemy& reinforced = Target(ReinforcedInfantry, 10);
    Enemy& soldier = Target(Infantry, 12);
    // Twelve frames instead of eight so the round reaches the second target two columns beyond the
    // first.
    SpawnShot(AmmoTranquilliser, 330, 480, 0, 20, 0, 0);
    for (int frame = 0; frame < 12; ++frame) UpdateShots();
    EXPECT_EQ(reinforced.state, EnemyActive);
    EXPECT_EQ(soldier.state, EnemyAsleep);

    ResetWorld();
    Enemy& first = Target(Slime, 10);
    Enemy& second = Target(Slime, 12);
    SpawnShot(AmmoMetal, 330, 505, 0, 20, 0, 0);
    // Both slimes destroyed by one round shows that bursting a slime does not stop it.
    for (int frame = 0; frame < 12; ++frame) UpdateShots();
    EXPECT_EQ(first.state, EnemyDestroyed);
    EXPECT_EQ(second.state, EnemyDestroyed);
}

// A spark wakes a dormant bomb and sends it walking away from the heroine.
TEST_F(ShotReactionTest, SparkWakesABombFacingAwayFromHer) {
    // With her to the right, the bomb should end up facing the side away from her.
    PlayerX = 600;   // right of the bomb at x 420
    Enemy& bomb = Target(BombSoldier);
    EXPECT_FALSE(FliesOn(AmmoSpark));
    EXPECT_EQ(bomb.state, EnemyActive);
    // Substate 1 is what the test takes as the bomb having been woken into walking.
    EXPECT_EQ(bomb.substate, 1);
    EXPECT_EQ(bomb.facing, 1);
}

}  // namespace
