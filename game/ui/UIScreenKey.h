#pragma once

// The keys the screens register under and the screen manager opens them by.
namespace UIScreenKey {
inline constexpr const char* Inventory = "inventory";
inline constexpr const char* Map = "map";
inline constexpr const char* Pause = "pause";
inline constexpr const char* Settings = "settings";
inline constexpr const char* Display = "display";
inline constexpr const char* MuseumUnlock = "museum-unlock";
inline constexpr const char* QuestLog = "quest-log";
inline constexpr const char* MonsterDex = "monster-dex";
inline constexpr const char* Achievement = "achievement";
inline constexpr const char* BattleMonster = "battle-monster";
} // namespace UIScreenKey
