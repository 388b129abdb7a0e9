#pragma once
#include "engine/core/Behaviour.h"
#include "engine/physics/PhysicsListener.h"

#include <memory>

namespace engine {
class Collider;
}
class DisplayCaseMonsterValueData;
class PickablesScript;

// A sell box or a bin: a pickable thrown into its trigger volume is sold for its sell price or trashed.
class DestroyBuildItemScript : public engine::Behaviour, public engine::PhysicsListener {
public:
    // On sells, off trashes.
    bool _isSellItem = true;
    // The value tables that give a jar's tier multiplier.
    std::shared_ptr<DisplayCaseMonsterValueData> _monsterData;

    // Sells or trashes the pickable of a collider tagged "GeneralPickables"; others, and objects in the hand, are ignored.
    void DestroyItem(engine::Collider* other);
    // The sell price of the pickable's item, a jar's monster multiplier included.
    float SellPrice(PickablesScript& pickable) const;

    // Runs when a collider enters the volume.
    void OnTriggerEnter(engine::Collider* other) override { DestroyItem(other); }

    // Adds the type to the content registry.
    static void Register();
};
