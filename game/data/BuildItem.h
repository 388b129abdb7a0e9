#pragma once
#include "game/data/ItemData.h"
#include "game/data/MapMarkablePlace.h"

#include <memory>
#include <string>

#include <glm/vec4.hpp>

namespace engine {
class Template;
}

namespace BuildSystem {

// The definition of every carriable, placeable and sellable item, and the item of every inventory and chest slot.
class BuildItem : public ItemData {
public:
    // Adds the type to the content registry.
    static void Register();

    // Content path of the item's object template.
    std::string prefabPath;
    // Content path of the pre-built placement ghost template.
    std::string _ghostCachePath;
    // Colour of the item's name label when the player aims at a placed copy.
    glm::vec4 itemNameTextColor{1.0f, 1.0f, 1.0f, 0.78431374f};
    // A placed copy's rigid body is made kinematic.
    bool _isKinematicOnPlace = true;
    // Copies are never written to any save record.
    bool dontSaveObject = false;
    // Build mode refuses table surfaces for it.
    bool notPlaceableOnTable = false;
    // Placed on wall surfaces.
    bool isWallObject = false;
    // Placed on ceiling surfaces.
    bool isCeilingObject = false;
    // Museum rating each placed copy adds in the museum scene.
    float ratingIncrease = 0.0f;
    // Content path of the how-to-get picture of the dex.
    std::string howToGetSpritePath;
    // Scene where the item is obtained.
    std::string sceneObtainLocation;
    // Map place where the item is obtained.
    MapMarkablePlace obtainPlaceMarkableEnum = MapMarkablePlace::NotMarkable;

    // The object template at prefabPath, loaded on every call; null for an empty path or a missing template.
    std::shared_ptr<engine::Template> Prefab() const;
    // The ghost template at _ghostCachePath; null for an empty path or a missing template.
    std::shared_ptr<engine::Template> ghostCache() const;
    // True for wall and ceiling items (and pins the stored flag to true for them); else the stored flag.
    bool isKinematicOnPlace();
    // The picture at howToGetSpritePath; empty when none lies there.
    engine::Sprite HowToGetSpritePath() const;
    // True exactly when the template exists; logs a missing ID, template or ghost.
    bool IsValid() const;
};

} // namespace BuildSystem
