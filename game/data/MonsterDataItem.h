#pragma once
#include "game/data/BuildItem.h"
#include "game/data/ItemData.h"
#include "game/data/MapMarkablePlace.h"
#include "game/data/MonsterElement.h"
#include "game/data/MonsterFaction.h"
#include "game/data/MonsterOrigin.h"

#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

// The definition of one monster species; the monster registry resolves monster IDs to it.
class MonsterDataItem : public ItemData {
public:
    // Adds the type to the content registry.
    static void Register();

    // Position of the species in the dex.
    int _index = 0;
    // Faction.
    MonsterFaction _faction = MonsterFaction::Spirit;
    // Element.
    MonsterElement _element = MonsterElement::Normal;
    // Origin.
    MonsterOrigin _origin = MonsterOrigin::OrientHill;
    // Ingredients shown for the species.
    std::vector<std::shared_ptr<BuildSystem::BuildItem>> _listIngredients;
    // Content path of the monster's model template.
    std::string prefabPath;
    // Localisation id of the summoning location.
    std::string _summonLocationID;
    // Content path of the location picture.
    std::string locationSpritePath;
    // Scene of the summoning location.
    std::string sceneSummonLocation;
    // Map place of the summoning location.
    MapMarkablePlace summonPlaceMarkableEnum = MapMarkablePlace::NotMarkable;
    // Local offset of the model inside a display case.
    glm::vec3 _displayCasePosition{0.0f};
    // Local offset of the model inside a jar.
    glm::vec3 _jarPosition{0.0f};
    // The dex hides this species' data.
    bool isHideData = false;
    // Excluded from summoning.
    bool cannotBeSummon = false;
    // Exists only in phone builds.
    bool mobileOnly = false;
    // Battle effect of an attack.
    std::shared_ptr<engine::Template> attackParticle;
    // Battle effect of a legendary monster.
    std::shared_ptr<engine::Template> legendaryParticle;
    // Battle effect of a legendary attack.
    std::shared_ptr<engine::Template> legendaryAttackParticle;
    // Use customRotationInBattle for the battle model.
    bool useCustomRotationInBattle = false;
    // Battle model rotation (Euler degrees).
    glm::vec3 customRotationInBattle{0.0f};

    // Dex position.
    int Index() const { return _index; }
    // Faction.
    MonsterFaction Faction() const { return _faction; }
    // Element.
    MonsterElement Element() const { return _element; }
    // Origin.
    MonsterOrigin Origin() const { return _origin; }
    // Ingredients.
    const std::vector<std::shared_ptr<BuildSystem::BuildItem>>& ListIngredients() const { return _listIngredients; }
    // The model template at prefabPath, loaded on every call; null when missing.
    std::shared_ptr<engine::Template> Prefab() const { return TemplateAt(prefabPath); }
    // Localisation id of the summoning location.
    const std::string& SummonLocationID() const { return _summonLocationID; }
    // The location picture; empty when none lies at its path.
    engine::Sprite LocationSpritePath() const { return SpriteAt(locationSpritePath); }
    // Model offset in a display case.
    glm::vec3 DisplayCasePosition() const { return _displayCasePosition; }
    // Model offset in a jar.
    glm::vec3 JarPosition() const { return _jarPosition; }
};
