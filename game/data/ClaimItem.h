/*
 * Pairs an item ID with a claimed flag that starts out false, and lists both under their record
 * keys in Fields().
 */
#pragma once
#include "game/data/RecordField.h"

#include <string>
#include <tuple>

// An item that can be claimed once.
struct ClaimItem {
    std::string itemID;
    bool isClaimed = false;

    static constexpr auto Fields()
    {
        return std::tuple{RecordField{"itemID", &ClaimItem::itemID}, RecordField{"isClaimed", &ClaimItem::isClaimed}};
    }
    bool operator==(const ClaimItem&) const = default;
};
