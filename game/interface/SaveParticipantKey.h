#pragma once

// The parts of the saved record, each held by one manager at a time.
enum class SaveParticipantKey {
    Currencies,
    Quests,
    Inventory,
    GroundItems,
    DailyQuest,
    Achievements,
    Screens,
    MuseumRooms,
    MuseumRoomSystem,
    Monsters,
    HandObjects,
    Popularity,
    PassiveIncome,
    DisplayCases,
    Cooldowns,
    Plants,
    Chests,
    BattleCups,
    PaintedSurfaces,
    TimeOfDay,
    MiniQuests,
    Count
};
