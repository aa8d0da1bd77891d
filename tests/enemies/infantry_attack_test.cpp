// Soldiers who found her: the exclamation mark, the firing patterns of every
// weapon, losing her, the search that turns back to attack, and the sniper.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enemies/alert.h"
#include "enemies/enemy_pool.h"
#include "enemies/shots.h"
#include "player/heroine.h"
#include "tests/enemies/infantry_test_world.h"

namespace {

using namespace infantry_test;

constexpr int Stand = 0;
constexpr int Rifle = 0, Carried = 1, Cower = 2;
constexpr int SearchLook = 0, SearchWalk = 1, Snipe = 3;

class AttackTest : public SoldierTest {
protected:
    void SetUp() override {
        SoldierTest::SetUp();
        PlayerX = 300;     // lit, 200 pixels in front of a soldier at column 2
        DamageFlash = 1;   // his bullets fly through her: only the firing counts here
    }

    struct Volley {
        int frame, kind, count, damage;
    };

    // Frames of a soldier in the attack phase from its start, noting every
    // bullet and pellet he fires (new this frame: not yet moved).
    static std::vector<Volley> Fire(int frames) {
        std::vector<Volley> volleys;
        for (int frame = 1; frame <= frames; ++frame) {
            UpdateEnemies();
            for (int kind : {static_cast<int>(ShotEnemyBullet), static_cast<int>(ShotPellet)}) {
                int count = 0, damage = 0;
                for (const Shot& s : ShotPool)
                    if (s.active && s.kind == kind && s.frame == 0 && !s.started) {
                        ++count;
                        damage = kind == ShotEnemyBullet ? s.a : 0;   // pellets carry their velocity
                    }
                if (count) volleys.push_back({frame, kind, count, damage});
            }
            for (int i = 0; i < ShotPoolSize; ++i)
                if (ShotPool[i].kind == ShotPellet || ShotPool[i].kind == ShotEnemyBullet) ShotPool[i].active = 0;
            DrawAlertBar();
        }
        return volleys;
    }
    static int Attacker(int behaviour, int weapon) {
        int slot = Soldier(2, 0, Stand, behaviour, SearchLook, weapon);
        EnemyPool[slot].phase = PhaseAttack;
        return slot;
    }
};

TEST_F(AttackTest, EachWeaponFiresItsPattern) {
    using V = std::vector<Volley>;
    struct Case {
        const char* what;
        int behaviour, weapon;
        V volleys;
    };
    const int B = ShotEnemyBullet, P = ShotPellet;
    const Case cases[] = {
        {"rifle: one bullet every 70 frames", Rifle, 3, {{31, B, 1, 15}, {101, B, 1, 15}, {171, B, 1, 15}, {241, B, 1, 15}}},
        {"shotgun: five pellets every 120 frames", Carried, 1, {{31, P, 5, 0}, {151, P, 5, 0}, {271, P, 5, 0}}},
        {"submachine gun: bursts of three every 70 frames", Carried, 2,
         {{31, B, 1, 10}, {36, B, 1, 10}, {41, B, 1, 10}, {101, B, 1, 10}, {106, B, 1, 10}, {111, B, 1, 10},
          {171, B, 1, 10}, {176, B, 1, 10}, {181, B, 1, 10}, {241, B, 1, 10}, {246, B, 1, 10}, {251, B, 1, 10}}},
        {"machine gun: one heavy bullet every 100 frames", Carried, 3, {{31, B, 1, 30}, {131, B, 1, 30}, {231, B, 1, 30}}},
        {"carried weapon but only a rifle: never fires", Carried, 0, {}},
        {"cowering: never fires", Cower, 1, {}},
    };
    for (const Case& c : cases) {
        ResetWorld();
        PlayerX = 300;
        DamageFlash = 1;
        int slot = Attacker(c.behaviour, c.weapon);
        V got = Fire(300);
        ASSERT_EQ(got.size(), c.volleys.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_EQ(got[i].frame, c.volleys[i].frame) << c.what << " volley " << i;
            EXPECT_EQ(got[i].kind, c.volleys[i].kind) << c.what << " volley " << i;
            EXPECT_EQ(got[i].count, c.volleys[i].count) << c.what << " volley " << i;
            EXPECT_EQ(got[i].damage, c.volleys[i].damage) << c.what << " volley " << i;
        }
        EXPECT_EQ(EnemyPool[slot].phase, PhaseAttack) << c.what << ": still on her";
    }
}

// The shotgun's fan: level, 20 and 40 degrees either side, forward.
TEST_F(AttackTest, ShotgunPelletsFanOutForward) {
    int slot = Attacker(Carried, 1);
    EnemyPool[slot].facing = 1;
    PlayerX = 20;   // in front of him, to the left
    for (int frame = 0; frame < 31; ++frame) UpdateEnemies();
    std::vector<std::pair<int, int>> fan;
    for (const Shot& s : ShotPool)
        if (s.active && s.kind == ShotPellet) {
            fan.push_back({s.a, s.b});
            EXPECT_EQ(s.direction, 1);
            EXPECT_EQ(s.x, 100 - 60);
        }
    std::vector<std::pair<int, int>> expected = {{20, 0}, {18, -6}, {15, -12}, {18, 6}, {15, 12}};
    EXPECT_EQ(fan, expected);
    EXPECT_EQ(CountShots(ShotCasing), 1);
}

TEST_F(AttackTest, SpottedSoldierAttacksIfStillSeenElseSearches) {
    struct Case {
        const char* what;
        bool hides;
        int phaseAfter;
    };
    const Case cases[] = {{"she stays in view", false, PhaseAttack}, {"she hides", true, PhaseSearch}};
    for (const Case& c : cases) {
        ResetWorld();
        PlayerX = 300;
        const Enemy& e = EnemyPool[Soldier(2, 0, Stand)];
        RunWorldFrames(1);
        ASSERT_EQ(e.phase, PhaseSpotted) << c.what;
        if (c.hides) PlayerState = HeroineHidden;
        RunWorldFrames(75);
        EXPECT_EQ(e.phase, PhaseSpotted) << c.what << ": the mark stays 76 frames";
        RunWorldFrames(1);
        EXPECT_EQ(e.phase, c.phaseAfter) << c.what;
    }
}

// Losing her at the re-check he searches, and turns back unless there is
// floor one step ahead.
TEST_F(AttackTest, LosingHerHeSearchesFacingWhereTheFloorGoesOn) {
    struct Case {
        const char* what;
        int column;
        int facingAfter;
    };
    const Case cases[] = {{"floor ahead", 2, 0}, {"at the end of the deck", 19, 1}};
    for (const Case& c : cases) {
        ResetWorld();
        PlayerX = 790;
        PlayerY = 100;
        PlayerState = HeroineHidden;
        PlayerHidden = 1;
        int slot = Soldier(c.column, 0, Stand, Rifle);
        EnemyPool[slot].phase = PhaseAttack;
        RunWorldFrames(100);
        EXPECT_EQ(EnemyPool[slot].phase, PhaseSearch) << c.what;
        EXPECT_EQ(EnemyPool[slot].facing, c.facingAfter) << c.what;
    }
}

// After an alert started, a look-around searcher who sees her opens fire at
// once; a walking searcher shows the exclamation mark first.
TEST_F(AttackTest, SearchersWhoSeeHer) {
    struct Case {
        const char* what;
        int search;
        int phaseAfter;
    };
    const Case cases[] = {{"look-around searcher", SearchLook, PhaseAttack}, {"walking searcher", SearchWalk, PhaseSpotted}};
    for (const Case& c : cases) {
        ResetWorld();
        PlayerX = 300;
        AlertTimer = 1000;
        int slot = Soldier(2, 0, Stand, Rifle, c.search);
        EnemyPool[slot].phase = PhaseSearch;
        RunWorldFrames(1);
        EXPECT_EQ(EnemyPool[slot].phase, c.phaseAfter) << c.what;
    }
}

// The sniper waits in a loop of ten frames and hits her the moment she is on
// his three-degree line, 600 pixels away; a wall in between protects her.
TEST_F(AttackTest, SniperHitsAtOnceAlongHisLine) {
    struct Case {
        const char* what;
        bool wall;
        int heroineY;
        int hpAfter;
    };
    const Case cases[] = {
        {"on his line", false, HeroineY, 85},
        {"a wall between them", true, HeroineY, 100},
        {"a screen above his line", false, HeroineY - 120, 100},
    };
    for (const Case& c : cases) {
        ResetWorld();
        DamageFlash = 0;
        PlayerX = 700;
        PlayerY = c.heroineY;
        if (c.wall)
            for (int row : {FloorRow - 1, FloorRow - 2}) PlaceBlock(FloorBlock, 10, row);
        int slot = Soldier(2, 0, Stand, Rifle, Snipe);
        EnemyPool[slot].phase = PhaseSearch;
        RunWorldFrames(40);
        EXPECT_EQ(PlayerHP, 100) << c.what << ": aiming";
        RunWorldFrames(1);
        EXPECT_EQ(PlayerHP, c.hpAfter) << c.what;
        EXPECT_EQ(CountShots(ShotEnemyBullet), 0) << c.what << ": no bullet travels";
    }
}

}  // namespace
