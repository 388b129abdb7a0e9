#pragma once
#include "game/interface/SaveParticipantKey.h"

#include <array>

// The fixed orders in which the saved state flows between the save store and the managers;
// a key without a registered participant is skipped.
namespace SaveOrder {

using Key = SaveParticipantKey;

// One step of the store's collect.
struct CollectStep {
    // Whose part is collected.
    Key key;
    // A core value: collected on every save once the scene has loaded, not only on a collecting one.
    bool everySave = false;
};

// The game manager's load after each scene load.
inline constexpr std::array kLoad{
    Key::Currencies,       Key::Quests,   Key::Inventory,   Key::DailyQuest,      Key::Achievements,  Key::Screens,      Key::MuseumRooms,
    Key::MuseumRoomSystem, Key::Monsters, Key::HandObjects, Key::Popularity,      Key::PassiveIncome, Key::DisplayCases, Key::Cooldowns,
    Key::Plants,           Key::Chests,   Key::BattleCups,  Key::PaintedSurfaces, Key::TimeOfDay,     Key::MiniQuests,
};

// The store's collect before a write: the managers, then the core values.
inline constexpr std::array kCollect{
    CollectStep{Key::Quests},          CollectStep{Key::DailyQuest},       CollectStep{Key::Achievements},
    CollectStep{Key::MuseumRooms},     CollectStep{Key::Inventory},        CollectStep{Key::GroundItems},
    CollectStep{Key::DisplayCases},    CollectStep{Key::Monsters},         CollectStep{Key::Plants},
    CollectStep{Key::Cooldowns},       CollectStep{Key::Chests},           CollectStep{Key::BattleCups},
    CollectStep{Key::PaintedSurfaces}, CollectStep{Key::MiniQuests},       CollectStep{Key::Currencies, true},
    CollectStep{Key::TimeOfDay, true}, CollectStep{Key::Popularity, true},
};

} // namespace SaveOrder
