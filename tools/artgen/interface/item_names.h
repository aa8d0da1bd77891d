// Names of the ammunition types, gadgets, bullet materials and key items, as
// the interface sheets print them.
#pragma once

namespace art::ui {

// Ammunition types 0-11.
inline const char* const kAmmoNames[12] = {"麻酔弾", "強化麻酔弾", "メタル弾", "徹甲弾",
                                           "スパーク弾", "プラズマ弾", "パルス弾", "オボロ弾",
                                           "レーザー弾", "ガス弾", "リングエアホール弾", "ワイヤー弾"};
// Gadgets 0-9; 0 is wearing nothing.
inline const char* const kGadgetNames[10] = {"装備なし", "レーション", "生態センサー", "暗視ゴーグル",
                                             "サプレッサー", "フェザーブーツ", "ステルス迷彩",
                                             "光学迷彩", "ダンボール", "無限リボン"};
// The four materials bullets are made from (see the making recipes).
inline const char* const kMaterialNames[4] = {"麻酔薬", "金属素材", "電子部品", "特殊触媒"};
// The eight key items of the story.
inline const char* const kKeyItemNames[8] = {"カードキー赤", "カードキー青", "カードキー黄", "艦長室の鍵",
                                             "通気口の図面", "研究区画パス", "朧月の御守り", "謎の結晶"};

}  // namespace art::ui
