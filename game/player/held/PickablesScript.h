#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

namespace BuildSystem {
class BuildItem;
}
namespace engine {
class Template;
}

// A world object the player can carry: links it to its item, gives its pose in the hand and raises
// events when it is picked up, placed, thrown or loaded.
class PickablesScript : public engine::Behaviour {
public:
    // The item this object is.
    std::shared_ptr<BuildSystem::BuildItem> itemToPlace;
    // Local position under the hand's object parent.
    glm::vec3 positionOnCam{0.0f};
    // Local rotation in the hand (euler degrees).
    glm::vec3 rotationOnCam{0.0f};
    // Effect spawned when the object is destroyed.
    std::shared_ptr<engine::Template> trashedEffect;
    // The trash and sell zones refuse the object.
    bool isNotDestroyable = false;
    // Raised at those moments.
    engine::EventList<> onItemPickedUp, OnPlaced, OnThrown, OnLoadedAsPlacedItem, OnLoadedAsHandItem;
    // Raised when the object leaves its place: picked up into the hand or removed in build mode.
    engine::EventList<> OnRemoved;
    // Seconds after a throw until the object destroys itself; -1 = never.
    float destroyOnThrowDelay = -1.0f;
    // Raised just before that destruction.
    engine::EventList<> onThrowDestroy;
    // Carried for other code.
    bool IsPartOfSet = false;
    // Recorded layers: the object's own first, then each descendant depth first.
    std::vector<int> ObjLayers;

    // The object's own layer becomes pickable (true) or default.
    void SetPickable(bool pickable);
    // Runs when the hand takes the object; a timed destruction from an earlier throw is called off.
    virtual void OnItemPickedUp();
    // Runs when the player has placed the object, from the hand or from the build menu: raises OnPlaced and reports the copy.
    void Placed();
    // Runs when the object was placed or restored as a placed object: a decoration with a museum
    // rating increase reports its copy.
    void ReportPlaced();
    // Runs when a placed object leaves (picked up or removed): raises OnRemoved, and a decoration with a
    // museum rating increase reports that its copy is gone.
    void ReportRemoved();
    // Runs when the hand threw the object; starts the timed destruction unless the delay is -1.
    void Thrown();
    // Spawns the destroy effect at the object's x and z, on the floor or at its height.
    void SpawnDestroyParticle(bool atFloor);
    // Records the layers of the object and its descendants.
    void SetListLayers();
    // Forgets the recorded layers.
    void ClearListLayers() { ObjLayers.clear(); }

    // Registers the type, its fields and methods.
    static void Register();

private:
    void DestroyAfterThrow(int handover);
    // True when the item adds museum rating per placed copy.
    bool AddsRating() const;

    // Throws and pick-ups so far; a timed destruction goes ahead only when none followed its throw.
    int handovers_ = 0;
};
