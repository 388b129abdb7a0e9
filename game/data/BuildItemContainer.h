#pragma once
#include "engine/content/DataAsset.h"
#include "game/data/BuildItem.h"

#include <memory>
#include <vector>

namespace BuildSystem {

// A list of build items; it feeds the build menu.
class BuildItemContainer : public engine::DataAsset {
public:
    // Adds the type to the content registry.
    static void Register();

    // The items.
    std::vector<std::shared_ptr<BuildItem>> items;

    // True when the list holds at least one entry.
    bool HasItems() const { return !items.empty(); }
};

} // namespace BuildSystem
