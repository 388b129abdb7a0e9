#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/PhysicsListener.h"

#include <string>
#include <vector>

namespace engine {
class GameObject;
}

// The tutorial's summoning circle: pickables of the required items laid in its volume are taken
// (no longer pickable) until every required item lies there, then OnComplete is raised.
class TriggerDetectorSummonAreaCh0 : public engine::Behaviour, public engine::PhysicsListener {
public:
    // Adds the type to the content registry.
    static void Register();
    // The layer of pickable objects.
    static constexpr int kPickableLayer = 12;

    // The item IDs the circle needs, one entry per copy.
    std::vector<std::string> requiredItems;
    // The objects taken so far.
    std::vector<engine::Ref<engine::GameObject>> placedItems;
    // Raised when every required item lies in the circle.
    engine::EventList<> OnComplete;

    // Runs when a collider enters the volume: a pickable of a still missing required item is taken.
    void OnTriggerEnter(engine::Collider* other) override;
    // Runs every physics step while a collider stays in the volume: an object that became pickable
    // inside (a placed item gets its layer back after it has entered) is taken as on entering.
    void OnTriggerStay(engine::Collider* other) override { OnTriggerEnter(other); }
    // Runs when a collider leaves the volume: a still pickable object is forgotten.
    void OnTriggerExit(engine::Collider* other) override;
    // Destroys every taken object and empties the list.
    void DestroyAllPlacedItems();

private:
    // True when one more copy of the ID is still missing.
    bool IsStillMissing(const std::string& itemID) const;
};
