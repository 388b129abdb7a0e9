#pragma once
#include "engine/core/GameObject.h"
#include "game/data/BuildItem.h"
#include "game/interface/PlayerNotices.h"
#include "game/museum/popularity/ActivePriceMultiplierItem.h"
#include "game/player/held/PickablesScript.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

// The placed copies of decorations that the museum's managers count once per item ID.
namespace DecorationCopies {

// Seconds a decoration's banner stays.
inline constexpr float kBannerSeconds = 3.0f;

// The item ID of the object's placeable; empty without one.
inline std::string ItemIDOf(const engine::GameObject* object)
{
    const auto* pickable = object->GetComponent<PickablesScript>();
    return pickable && pickable->itemToPlace ? pickable->itemToPlace->itemID : std::string();
}

// Shows the banner of a decoration's change.
inline void Announce(const char* textID)
{
    if (PlayerNotices* notices = PlayerNotices::Registered()) notices->AddBanner(textID, {}, true, {}, kBannerSeconds);
}

// Calls the manager's operation with the object's item ID and instance id (and the further arguments),
// when the object has a placeable and the manager exists.
template <class Manager, class... Args> void Tell(const engine::GameObject* object,
                                                  void (Manager::*operation)(const std::string&, std::int64_t, Args...),
                                                  std::type_identity_t<Args>... args)
{
    const std::string itemID = ItemIDOf(object);
    if (itemID.empty() || !Manager::HasInstance()) return;
    (Manager::Instance()->*operation)(itemID, object->instanceId(), args...);
}

// Adds a copy under its item ID; true when the ID is new (its entry is made with the value).
template <class Entry, class Value>
bool Add(std::vector<Entry>& entries, const std::string& itemID, std::int64_t instanceID, Value Entry::*field, float value)
{
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.itemID == itemID; });
    if (found != entries.end()) {
        found->currActiveItems.insert(instanceID);
        return false;
    }
    Entry made;
    made.itemID = itemID;
    made.*field = value;
    made.currActiveItems.insert(instanceID);
    entries.push_back(std::move(made));
    return true;
}

// Removes a copy; true when it was the ID's last one (its entry is removed).
template <class Entry> bool Remove(std::vector<Entry>& entries, const std::string& itemID, std::int64_t instanceID)
{
    auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.itemID == itemID; });
    if (found == entries.end()) return false;
    found->currActiveItems.erase(instanceID);
    if (!found->currActiveItems.empty()) return false;
    entries.erase(found);
    return true;
}

// Adds a copy of a decoration with a multiplier; a new decoration shows the banner unless silent. True when it is new.
inline bool AddMultiplier(std::vector<ActivePriceMultiplierItem>& entries, const std::string& itemID, std::int64_t instanceID,
                          float multiplier, bool silent, const char* bannerID)
{
    if (!Add(entries, itemID, instanceID, &ActivePriceMultiplierItem::incomeMultiplier, multiplier)) return false;
    if (!silent) Announce(bannerID);
    return true;
}

// Removes a copy of a decoration with a multiplier; its last copy shows the banner. True when it was the last.
inline bool RemoveMultiplier(std::vector<ActivePriceMultiplierItem>& entries, const std::string& itemID, std::int64_t instanceID,
                             const char* bannerID)
{
    if (!Remove(entries, itemID, instanceID)) return false;
    Announce(bannerID);
    return true;
}

// The sum of the values of the entries that have a copy placed.
template <class Entry, class Value> float Sum(const std::vector<Entry>& entries, Value Entry::*field)
{
    float sum = 0.0f;
    for (const Entry& entry : entries)
        if (!entry.currActiveItems.empty()) sum += entry.*field;
    return sum;
}

} // namespace DecorationCopies
