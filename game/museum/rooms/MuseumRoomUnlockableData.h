#pragma once
#include "game/data/CurrencyType.h"

#include <string>
#include <vector>

// One room of the museum as the unlock manager holds it: its price, what it adds to the visitors
// allowed and the tour time, the rooms it needs open first, and whether it is open.
struct MuseumRoomUnlockableData {
    // Adds the type to the content registry.
    static void Register();

    // The room's id.
    std::string roomID;
    // The currency it is bought with.
    CurrencyType priceType = CurrencyType::Lp;
    // Its price.
    float price = 0.0f;
    // Extra visitors allowed at once while it is open.
    int maxCustAddition = 0;
    // Seconds of a tour through this room.
    float avgCustWalkTimeForThisRoom = 0.0f;
    // The rooms that must be open before it can be bought.
    std::vector<std::string> requiredRoomsUnlockedToUnlock;
    // True once bought (the first room always).
    bool isUnlocked = false;
};
