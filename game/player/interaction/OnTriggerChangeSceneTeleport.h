#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/player/interaction/TriggerEventBaseClass.h"

#include <string>

// A teleporter to another scene; its spawn point is where players arrive when they come from that scene.
class OnTriggerChangeSceneTeleport : public TriggerEventBaseClass {
public:
    // The scene the teleporter leads to.
    std::string _sceneName;
    // Where players stand and face when they arrive through this teleporter from _sceneName.
    engine::Ref<engine::Transform> spawnAbisTeleportPos;
    // Players who leave through here come back here when they return to this scene, from anywhere.
    bool forcedHereWhenReturn = false;
    // Raised just before the scene change.
    engine::EventList<> OnChangeScene;

    // Runs when the player uses the teleporter: warns first when objects left on the ground would be lost.
    void Execute() override;
    // Plays the sound, sets the forced-return record when asked and changes the scene.
    void DoTeleport();
    // Registers the type and its fields.
    static void Register();
};
