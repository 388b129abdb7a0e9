#pragma once

// The keys the screens register under and the screen manager opens them by.
namespace UIScreenKey {
inline constexpr const char* Inventory = "Inventory";
inline constexpr const char* Map = "Map";
inline constexpr const char* Pause = "Pause";
inline constexpr const char* Settings = "Settings";
inline constexpr const char* Display = "Display";
inline constexpr const char* MuseumUnlock = "MuseumUnlock";
inline constexpr const char* QuestLog = "QuestLog";
inline constexpr const char* MonsterDex = "MonsterDex";
inline constexpr const char* Achievement = "Achievement";
inline constexpr const char* BattleMonster = "BattleMonster";
inline constexpr const char* ClaimReward = "ClaimReward";
} // namespace UIScreenKey
