#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsListener.h"

namespace engine {
class Collider;
class GameObject;
} // namespace engine

// The map marker in the scene; the player walking into its trigger clears it.
class FollowObjectScript;

class MapMarkerScript : public engine::Behaviour, public engine::PhysicsListener {
public:
    // Adds the type to the content registry.
    static void Register();

    // The map screen is showing; the minimap leaves the picture alone then.
    bool isMapScrenOpen = false;
    // The marker's picture, a child of the marker.
    engine::Ref<engine::GameObject> markerSprite;
    // The marker's trigger collider.
    engine::Ref<engine::Collider> coll;
    // Makes the marker follow a moving target.
    engine::Ref<FollowObjectScript> followObject;

    // Follows the target, or nothing with none.
    void Follow(engine::Transform* target);

    // Marks the map screen open and puts the picture back on the marker.
    void OpenMapScreen();
    // Marks the map screen closed.
    void CloseMapScreen();

    // Runs when a collider enters the trigger: one tagged "Player" clears the marker.
    void OnTriggerEnter(engine::Collider* other) override;
};
