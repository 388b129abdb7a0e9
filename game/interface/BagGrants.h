#pragma once
#include "game/interface/Registration.h"

#include <memory>
#include <string>

namespace BuildSystem {
class BuildItem;
}

// The global bag as rewards reach it from beneath the items; the inventory implements it and registers
// while it lives.
class BagGrants : public Registration<BagGrants> {
public:
    virtual ~BagGrants() = default;
    // True when the bag has fewer than amount empty slots.
    virtual bool CheckBagIsFull(int amount) = 0;
    // Puts amount copies of the item with the property text into empty bag slots (notify: the bag's own
    // feed lines); false when some did not fit.
    virtual bool AddToBag(const std::shared_ptr<BuildSystem::BuildItem>& item, int amount, const std::string& properties, bool notify) = 0;
};
