#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/data/ItemRarity.h"
#include "game/data/SpecialItemDropChances.h"
#include "game/minigames/fishing/FishChances.h"

#include <memory>
#include <vector>

namespace engine {
class Collider;
class GameObject;
class ParticleSystem;
class Transform;
} // namespace engine

// A place to fish: what bites there, where the line ends, where the player stands and the basket a
// caught fish flies into.
class FishingSpot : public engine::Behaviour {
public:
    // Adds the type and its tables to the content registry.
    static void Register();

    // The normal tables, one per combination of the two flags.
    std::vector<FishChances> fishChances;
    // The special table; its chances is the percent chance of using it.
    SpecialItemDropChances specialDrop;
    // Plays while a fish bites; where the line ends and a caught fish starts its flight.
    engine::Ref<engine::ParticleSystem> fishBiteFX;
    // Played once when a fish is caught; optional.
    engine::Ref<engine::ParticleSystem> fishJumpFX;
    // The basket; the flight ends at its position.
    engine::Ref<engine::GameObject> fishBasket;
    // Where the player is placed, with its rotation.
    engine::Ref<engine::Transform> playerFishingPos;
    // The collider of the spot's interaction trigger.
    engine::Ref<engine::Collider> interactArea;
    // The table of the running game; null outside a game.
    const ItemDropChances* activeDropTable = nullptr;
    // Working value of the last roll.
    float rollValue = 0.0f;
    // Selects the fishing bar's difficulty row.
    ItemRarity barDifficulty = ItemRarity::Common;

    // Chooses the game's table, makes this the fishing system's spot, starts fishing and disables the
    // interaction area; refused (nothing changes) when the system cannot start a game here.
    void InitializeSpot();
    // The table of a game with the flags: the special table when the cooldown "fishing" is done and a
    // draw from 0 to 100 is at most its chances, else the first normal table of the flags (null for none).
    const ItemDropChances* GetItemDropCollection(bool goldenRod, bool premiumFood);
    // The item that bites from the active table; null for none.
    std::shared_ptr<BuildSystem::BuildItem> GetFishes();
    // True when the active table is the special table.
    bool isSpecialDrop() const { return activeDropTable == &specialDrop; }
    // Restarts the cooldown "fishing" when it is done.
    void SpecialRewardClaimed();
    // Clears the active table and enables the interaction area.
    void ResetSpot();
    // Every item the spot can give, normal tables first, each once in first-seen order.
    std::vector<std::shared_ptr<BuildSystem::BuildItem>> GetRewardList() const;
};
