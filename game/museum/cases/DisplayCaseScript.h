#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/MonsterCaptured.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Label;
class Template;
class Transform;
} // namespace engine
class LocalisedTextLabel;
class MonsterDataItem;
namespace PedestrianSystem {
class Waypoint;
} // namespace PedestrianSystem

// One display case of the museum: the monster it exhibits with its model and value, the
// description and value labels, and its two chosen skins.
class DisplayCaseScript : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The key of the case's saved record; unique per case.
    std::string displayCaseID;
    // Item ID of the jar that held the exhibited monster; empty for an empty case.
    std::string jarPrefabID;
    // The exhibited monster; an empty ID is an empty case.
    MonsterCaptured monsterCaptured;
    // The case's current value.
    float monsterValue = 0.0f;
    // Parent of the exterior skin object.
    engine::Ref<engine::Transform> _displayExteriorSpawnPos;
    // Parent of the interior skin object.
    engine::Ref<engine::Transform> _displayInteriorSpawnPos;
    // The chosen exterior skin.
    std::string currentExteriorID;
    // The chosen interior skin.
    std::string currentInteriorID;
    // Owned exterior skins.
    std::vector<std::string> unlockedExteriorSkins;
    // Owned interior skins.
    std::vector<std::string> unlockedInteriorSkins;
    // Parent of the monster's model.
    engine::Ref<engine::Transform> _monsterSpawnPos;
    // Shows the description.
    engine::Ref<engine::Label> _displayText;
    // Shows the value in Lp; empty for an empty case.
    engine::Ref<LocalisedTextLabel> _valueText;
    // The player's description of the exhibit.
    std::string descriptionString;
    // The stop places in front of the case where visitors look at it.
    std::vector<engine::Ref<PedestrianSystem::Waypoint>> idleWaypoints;

    // Localisation id of the value label's text ("{value}" takes the amount).
    static constexpr const char* kValueTextID = "display-case-value";
    // The default exterior skin, which every case owns.
    static constexpr const char* kDefaultExteriorID = "default-exterior";
    // The default interior skin, which every case owns.
    static constexpr const char* kDefaultInteriorID = "default-interior";

    // Runs once in the manager's load: shows the description and the monster, then the chosen skins
    // (empty choices become the defaults, and the defaults are owned).
    void Initialize();
    // Shows the monster's model at its display position and recomputes the value, then switches the
    // idle waypoints on (off for an empty case); nothing for an unregistered monster.
    void SpawnMonsterModel();
    // Only with a model shown: removes it and sets the value to 0.
    void RemoveMonsterModel();
    // Switches the idle waypoints' stop places on or off.
    void SetIdleWaypointsActive(bool active);
    // Sets the value from the monster's data at the held tier (0 without data) and refreshes the ticket price.
    void RecalculateMonsterValue(const std::shared_ptr<MonsterDataItem>& data);
    // Stores the description and shows it.
    void SetDisplayText(const std::string& text);
    // Rebuilds the exterior skin object from the chosen exterior skin.
    void ChangeExteriorSkin();
    // Rebuilds the interior skin object from the chosen interior skin.
    void ChangeInteriorSkin();
    // Chooses the exterior skin; no object is rebuilt.
    void ChooseExteriorSkin(const std::string& skinID) { currentExteriorID = skinID; }
    // Chooses the interior skin; no object is rebuilt.
    void ChooseInteriorSkin(const std::string& skinID) { currentInteriorID = skinID; }
    // When no screen is open: makes this the case screen's case and asks the screen manager to open it.
    void Interact();
    // Puts the jar's monster into the case and rebuilds the model (value and ticket price follow);
    // the jar's slot is the caller's to empty.
    void ExhibitMonster(const std::string& jarItemID, const MonsterCaptured& monster);
    // ExhibitMonster with the monster given by ID and tier.
    void ExhibitMonsterOf(const std::string& jarItemID, const std::string& monsterID, int tier);

    // The monster's model, or null.
    engine::GameObject* monsterModel() const { return monsterModel_.get(); }
    // The exterior skin object, or null.
    engine::GameObject* exteriorSkin() const { return exteriorSkin_.get(); }
    // The interior skin object, or null.
    engine::GameObject* interiorSkin() const { return interiorSkin_.get(); }

protected:
    // Runs when the case is switched on: the ticket price counts it again.
    void OnEnable() override { RefreshTicketPrice(); }
    // Runs when the case is switched off: the ticket price leaves it out.
    void OnDisable() override { RefreshTicketPrice(); }

private:
    // Has the scene's manager add up the active cases again, when it exists.
    static void RefreshTicketPrice();
    // Writes the value label: the amount in Lp, empty for an empty case.
    void ShowValue();
    // Replaces the skin object with one made from the template under the parent (the case without one).
    void Rebuild(engine::Ref<engine::GameObject>& skin, engine::Transform* parent, const std::shared_ptr<engine::Template>& prefab);

    engine::Ref<engine::GameObject> monsterModel_;
    engine::Ref<engine::GameObject> exteriorSkin_;
    engine::Ref<engine::GameObject> interiorSkin_;
};
