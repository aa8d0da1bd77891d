// The help line of the enemy panel and its sub-panels: what the hovered
// button sets, and for the parameters what they mean for the slot's kind.
#include "editor/editor_state.h"
#include "editor/enemy_panel.h"
#include "editor/enemy_panel_texts.h"
#include "enemies/enemy_pool.h"

namespace {

// The help for hovering the panel's parameter-1 button; it covers the same kinds that
// SettingsOfKind gives param1, and any other kind gets an empty line.
const char* Param1ButtonHelp(int kind) {
    switch (kind) {
    case FixedCamera:
    case FixedGunCamera: return "監視カメラが向いている角度を決定します。";
    case RotatingCamera:
    case RotatingGunCamera: return "監視カメラが最初に向いている角度を決定します。";
    case HorizontalUad:
    case VerticalUad:
    case HorizontalGunUad:
    case VerticalGunUad: return "UADが移動する距離を設定します。";
    case Turret: return "タレットが現在の方向を向いている時間を設定します。";
    case LaserPointer: return "レーザーポインタが向いている角度を設定します。";
    case DischargeTubeUp:
    case DischargeTubeDown: return "放電の大きさを設定します。";
    default: return "";
    }
}

// Covers the same kinds that SettingsOfKind gives param2.
const char* Param2ButtonHelp(int kind) {
    switch (kind) {
    case FixedCamera:
    case FixedGunCamera: return "監視カメラが動作している時間を決定します。";
    case VerticalUad:
    case VerticalGunUad: return "UADが最初に移動する方向（上下）を設定します。";
    case LaserPointer: return "レーザーポインタが動作している時間を設定します。";
    case DischargeTubeUp:
    case DischargeTubeDown: return "放電している時間を設定します。";
    default: return "";
    }
}

// With nothing hovered this gives the general line; with kind 0 only the type button is usable, so
// any hover gives the prompt to set the type first.
const char* PanelHelp(int hovered, int kind) {
    if (hovered == NoButtonHovered)
        return "敵キャラのステータスを設定します。まずは敵のタイプから設定します。右クリックで敵キャラ選択へ戻ります。";
    if (kind == 0) return "まずは敵のタイプから設定します。";
    // The cases follow the panel's button ids 0..10.
    switch (hovered) {
    case 0: return "敵のタイプを選択します。";
    case 1: return "歩兵タイプの敵キャラの装備を選択します。";
    case 2: return "敵キャラが最初に向いている方向を選択します。";
    case 3: return Param1ButtonHelp(kind);
    case 4: return Param2ButtonHelp(kind);
    case 5: return "ゲーム開始時に取る行動を選択します。プレイヤーを見つけるまでこの行動は続きます。";
    case 6: return "一度プレイヤーを発見し、警戒モードが解かれたときにとる通常行動を選択します。";
    case 7: return "プレイヤーを発見している時の行動を選択します。";
    case 8: return "プレイヤーを見失った時（警戒中）の行動を選択します。";
    case 9: return "この敵をマップに配置します。";
    case 10: return "この敵の情報を消去します。";
    default: return "";
    }
}

// Shown while the parameter-1 sub-panel is open, whatever is hovered there; it explains the
// stepped number, unlike Param1ButtonHelp, which is for the panel button.
const char* Param1Meaning(int kind) {
    switch (kind) {
    case FixedCamera:
    case FixedGunCamera: return "カメラの向いている角度。(常に固定)";
    case RotatingCamera:
    case RotatingGunCamera: return "カメラが最初に向いている角度。";
    case HorizontalUad:
    case HorizontalGunUad: return "UADが左右に移動する距離。";
    case VerticalUad:
    case VerticalGunUad: return "UADが上下に移動する距離。";
    case Turret: return "タレットが向いている方向を維持する時間。(1秒は60)";
    case LaserPointer: return "レーザーポインタが向いている角度。(常に固定)";
    case DischargeTubeUp:
    case DischargeTubeDown: return "放電の大きさ。(0:小　1:大)";
    default: return "";
    }
}

// The same for parameter 2; kinds without a second parameter get an empty line.
const char* Param2Meaning(int kind) {
    switch (kind) {
    case FixedCamera:
    case FixedGunCamera: return "カメラの、動作と故障を繰り返す時間。(1秒は60)";
    case VerticalUad:
    case VerticalGunUad: return "UADが最初に上下どちらに移動するか。(0:下　1:上)";
    case LaserPointer: return "レーザーポインタの、動作と故障を繰り返す時間。(1秒は60)";
    case DischargeTubeUp:
    case DischargeTubeDown: return "放電時間。(1秒は60)";
    default: return "";
    }
}

// The description of the hovered entry of a list sub-panel whose ids start at idBase.
const char* ListHelp(int hovered, int idBase, const NamedChoice* choices, int count) {
    // Hovering id 53 in the weapon list gives index 53 − 51 = 2.
    int i = hovered - idBase;
    // A hover outside the list, including NoButtonHovered, gives an empty line.
    return i >= 0 && i < count ? choices[i].description : "";
}

}  // namespace

const char* EnemyPanelHelp(const StageEditor& editor) {
    int hovered = editor.hoveredId;
    int kind = EditorEnemySlots[editor.currentEnemySlot].kind;
    switch (editor.mode) {
    case EditorModeEnemyPanel: return PanelHelp(hovered, kind);
    case EditorModeEnemyType:
        // Kind ids run 21..38, so hovered − 20 is the kind 1..18, which indexes
        // EnemyKindDescriptions directly.
        return hovered > KindIdBase && hovered <= KindIdBase + EnemyKindLast ? EnemyKindDescriptions[hovered - KindIdBase]
                                                                              : "";
    case EditorModeEnemyWeapon: return ListHelp(hovered, WeaponIdBase, EnemyWeapons, EnemyWeaponCount);
    case EditorModeEnemyFacing:
        if (hovered == FacingRightId) return "敵キャラの開始時に向いている方向を右方向にセットします。";
        if (hovered == FacingLeftId) return "敵キャラの開始時に向いている方向を左方向にセットします。";
        return "";
    // The parameter sub-panels show the meaning of the value whatever is hovered.
    case EditorModeEnemyParam1: return Param1Meaning(kind);
    case EditorModeEnemyParam2: return Param2Meaning(kind);
    case EditorModeEnemyInitial: return ListHelp(hovered, InitialIdBase, RoutineBehaviours, RoutineBehaviourCount);
    case EditorModeEnemyNormal: return ListHelp(hovered, NormalIdBase, RoutineBehaviours, RoutineBehaviourCount);
    case EditorModeEnemyAttack: return ListHelp(hovered, AttackIdBase, AttackBehaviours, AttackBehaviourCount);
    case EditorModeEnemyAlert: return ListHelp(hovered, AlertIdBase, AlertBehaviours, AlertBehaviourCount);
    // Modes outside the enemy panel get no help line from here.
    default: return "";
    }
}
