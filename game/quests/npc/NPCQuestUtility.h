#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class MiniQuestHolder;
class NPCQuestCanvasScript;
class NPCQuestMapIconScript;
class OnTriggerGiveItem;
class OnTriggerPayMoney;

// An NPC's interaction pieces: its talk trigger, floating quest canvas, dialogue camera target,
// optional give-item and pay-money interactions and optional map icon. Every switch tolerates a missing piece.
class NPCQuestUtility : public engine::Component {
public:
    // Adds the type to the content registry.
    static void Register();

    // The object of the trigger the player talks to the NPC through.
    engine::Ref<engine::GameObject> interactionTrigger;
    // The quest markers over the NPC's head.
    engine::Ref<NPCQuestCanvasScript> canvas;
    // What the dialogue camera looks at.
    engine::Ref<engine::Transform> cameraLookTarget;
    // Where the player hands items in, optional.
    engine::Ref<OnTriggerGiveItem> giveItemInteraction;
    // Where the player pays, optional.
    engine::Ref<OnTriggerPayMoney> payMoneyInteraction;
    // The quest markers on the map, optional.
    engine::Ref<NPCQuestMapIconScript> mapIcon;

    // Shows or hides the canvas object.
    void SetQuestCanvas(bool on);
    // Switches the give-item interaction's object on or off.
    void SetActiveGiveItemInteraction(bool on);
    // Switches the pay-money interaction's object on or off.
    void SetActivePayMoneyInteraction(bool on);
    // On: the map icon shows the available marker; off: the map icon is hidden.
    void SetMapIcon(bool on);
    // Shows the map icon with the available marker.
    void SetMapIconAvailable();
    // Shows the map icon with the in-progress marker of the quest, or for an empty ID of the mini-quest
    // holder (its markers stay as they are with neither).
    void SetMapIconInProgress(const std::string& questID, const MiniQuestHolder* holder = nullptr);
    // Shows the map icon, with the finished marker for a mini-quest holder (the quest ID is not read).
    void SetMapIconFinished(const std::string& questID, const MiniQuestHolder* holder = nullptr);
    // Hides the map icon.
    void SetMapIconInactive();
    // Sets the free bag slots the talk trigger asks for before the next talk (bound in scene data).
    void SetEmptyInventorySlotRequired(int n);
};
