// A bare deck for the soldiers' tests: one lit screen with a floor along
// row 13 (top at y 520), the heroine standing on it, and frames of the
// enemy pass, the shots and the alert gauge without her own moves (the
// tests put her where they want her).
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "enemies/alert.h"
#include "enemies/enemy_pool.h"
#include "enemies/shots.h"
#include "shell/game_state.h"
#include "shell/scene_numbers.h"
#include "tests/support/game_harness.h"
#include "world/blocks.h"

namespace infantry_test {

constexpr int FloorRow = 13;
constexpr int FloorTop = FloorRow * 40;
constexpr int SoldierY = FloorTop - 18;    // where a soldier rests on the floor
constexpr int HeroineY = FloorTop - 38;    // her reference height on the floor
constexpr int FloorBlock = 25;

inline void ResetWorld() {
    ResetStageState();
    StageWidthScreens = StageHeightScreens = 1;
    std::memset(MapGrid, 0, sizeof MapGrid);
    ReinforcementKind = 0;
    EquippedGadget = 0;
    TimesDetected = 0;
    InLightCount = 1;
    PlayerHP = 100;
    PlayerX = 100;
    PlayerY = HeroineY;
    for (int column = 0; column < 20; ++column) PlaceBlock(FloorBlock, column, FloorRow);
}

// A soldier standing on the floor at the column, settled; returns his slot
// (-1 when the pool was full).
inline int Soldier(int column, int facing, int calm, int attack = 0, int search = 0, int weapon = 0,
                   int kind = Infantry) {
    int before[EnemyPoolSize];
    for (int i = 0; i < EnemyPoolSize; ++i) before[i] = EnemyPool[i].state;
    SpawnEnemy(kind, column, FloorRow - 1, weapon, facing, 0, 0, calm, calm, attack, search);
    for (int i = 0; i < EnemyPoolSize; ++i)
        if (before[i] == EnemyFree && EnemyPool[i].state != EnemyFree) {
            EnemyPool[i].y = SoldierY;
            return i;
        }
    return -1;
}

// Frames of the world in the play scene's order, without the heroine.
inline void RunWorldFrames(int frames) {
    for (int i = 0; i < frames; ++i) {
        UpdateEnemies();
        UpdateShots();
        DrawAlertBar();
    }
}

inline int CountShots(int kind) {
    int n = 0;
    for (const Shot& s : ShotPool) n += s.active && s.kind == kind;
    return n;
}

inline int CountEnemies() {
    int n = 0;
    for (const Enemy& e : EnemyPool) n += e.state != EnemyFree;
    return n;
}

class SoldierTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(harness::StartGame(ScenePlay));
        ResetWorld();
    }
    void TearDown() override { ResetStageState(); }
};

}  // namespace infantry_test
