/*
 * Holds the text tables for the ammunition and gadget menus, indexed by AmmoTypeId and GadgetId,
 * and the single AimProbe line. DamagePlayer takes a hit off PlayerHP and picks the heroine's next
 * state. CollectPickup plays the pickup sound and frees the pickup's block slot.
 */
#include "player/weapons.h"

#include "shell/assets.h"
#include "shell/game_state.h"
#include "world/blocks.h"

AimLine AimProbe;

// Sized by AmmoTypeCount, so a new ammunition type needs an entry here or its slot is left a null
// pointer; the other ammunition tables follow the same order.
const char* const AmmoNames[AmmoTypeCount] = {
    "麻酔弾", "強化麻酔弾", "メタル弾", "徹甲弾", "スパーク弾", "プラズマ弾",
    "パルス弾", "オボロ弾", "レーザー弾", "ガス弾", "リングエアホール弾", "ワイヤー弾",
};

const char* const AmmoDescriptions[AmmoTypeCount] = {
    "歩兵を一定時間眠らせることができる。また、ガラス程度なら破壊できる。",
    "強力な麻酔弾。強化歩兵を一定時間眠らせることができる。",
    "基本的な金属弾。木箱・的・ボム兵を壊すことができる。歩兵に使っても、効果はない。",
    "強力な金属弾。鉄の箱を破壊することができる。",
    "精密機械を一定時間機能停止させる。また、停止中のボム兵を起動させることが出来る。",
    "強化スパーク弾。銃器のついた精密機械を一定時間機能停止させる。",
    "ライトを一定時間機能停止させる。",
    "シールドを発生させ、レーザーポインタや敵の弾を防ぐことができる。前方にしか撃ち出せない。",
    "箱類・的・モンスターを貫通し、破壊できる。歩兵に使っても、効果はない。",
    "一定時間煙幕を張り、レーザーポインタを防ぐことができる。弧を描くように撃ち出される。",
    "着弾した相手に大きな衝撃を与え、気絶させることができる。殺傷能力は無い。",
    "頭上のブロックにワイヤーを発射し、そこを基点に上下移動をすることが出来る。",
};

// The stage editor's own wording where it differs from the pause menu's.
const char* const AmmoEditorDescriptions[AmmoTypeCount] = {
    AmmoDescriptions[0], AmmoDescriptions[1], AmmoDescriptions[2], AmmoDescriptions[3],
    AmmoDescriptions[4], AmmoDescriptions[5], AmmoDescriptions[6], AmmoDescriptions[7],
    "貫通力のある弾を発射する。もろいブロック、ガラス・標的などを破壊することが出来る。",
    "着弾地点に煙幕を張り、レーザーポインタ類を遮断する。。放物線を描きながら飛ぶ。",
    "着弾した相手に大きな衝撃を与え、気絶させることができる。殺傷能力は無い。（エディットモード専用）",
    "天井にワイヤーを撃ち込み、そこを基点に上下移動ができる。（エディットモード専用）",
};

// Indexed by GadgetId, so the entries keep the enum's order.
const char* const GadgetNames[GadgetTypeCount] = {
    "", "レーション", "生態センサー", "暗視ゴーグル", "サプレッサー",
    "フェザーブーツ", "ステルス迷彩", "光学迷彩", "ダンボール", "無限リボン",
};

const char* const GadgetDescriptions[GadgetTypeCount] = {
    "ガジェットの装備を解除する。",
    "携帯用食品。選択画面で決定キーで仕様できる。また、装備をすることも可能。事故対策に。",
    "装備すると画面右上に表示される。敵と自分の位置関係を把握するのに最適。",
    "見えないレーザーポインタを表示できる。また、音の発生も視認できる。",
    "全ての重火器の発砲音を消す。",
    "音の鳴る床の上を走っても、音がならない。",
    "光・闇関係なく、完全に透明になる。",
    "光と闇の効果を反転する。明るい場所で見つからなくなり、暗い場所で見つかる。",
    "装備してじっとしていれば見つからない。(移動中は見つかる)",
    "弾丸の消費がなくなる。",
};

// Stand-ins until the weapons exist: a hit costs hit points and staggers her,
// a pickup is taken with its sound; nothing is fired.
void FireWeapon() { PlayerState = HeroineFree; }
void ReleaseShot() {}
void StartAimLine() {}
void TraceAimLine() {}
int RationRescue() { return 0; }

void DamagePlayer(int amount, int state) {
    // Hard difficulty scales the hit by 1.3 and truncates toward zero: 10 becomes 13, 7 becomes 9.
    if (DifficultyHard) amount = static_cast<int>(amount * 1.3);
    PlayerStateTimer = 0;
    PlayerHP -= amount;
    PlaySoundEffect(SoundHeroineHit);
    // A hit that leaves 0 or less clamps the hit points at 0 and sends her down, whatever state
    // was asked for; otherwise she flashes and takes the requested state.
    if (PlayerHP < 1) {
        PlayerHP = 0;
        PlayerState = HeroineDown;
    } else {
        DamageFlash = 1;
        PlayerState = state;
    }
}

// The kind is not read here; slot indexes BlockPool with no range check, so callers must pass a
// valid block slot.
void CollectPickup(int, int slot) {
    PlaySoundEffect(SoundPickup);
    BlockPool[slot].InUse = 0;
}
