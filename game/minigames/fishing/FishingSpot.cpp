/*
 * Chooses the drop table for one game at a spot and rolls the biting fish from it. InitializeSpot
 * picks the table once, and later rolls read that same table until ResetSpot clears it. A claimed
 * special reward restarts a cooldown, and while that runs only the normal tables are chosen.
 */
#include "game/minigames/fishing/FishingSpot.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/CooldownManager.h"
#include "game/data/BuildItem.h"
#include "game/minigames/fishing/FishingSystem.h"

#include <algorithm>

namespace {

// The cooldown of the special table.
constexpr const char* kFishingCooldown = "fishing";

// Without a manager the cooldown counts as not done, so the special table is never chosen and no
// cooldown is started.
bool CooldownDone() { return CooldownManager::HasInstance() && CooldownManager::Instance()->IsCooldownDone(kFishingCooldown); }

void AddOnce(std::vector<std::shared_ptr<BuildSystem::BuildItem>>& into, const ItemDropChances& table)
{
    // Items are compared by pointer, so two separate items with equal contents would both be
    // listed.
    for (const std::shared_ptr<BuildSystem::BuildItem>& item : table.GetAllItems())
        if (item && std::find(into.begin(), into.end(), item) == into.end()) into.push_back(item);
}

} // namespace

void FishingSpot::Register()
{
    engine::TypeRegistry::Record<FishChances>("FishChances")
        .Base<ItemDropChances>()
        .Field("useGoldenRod", &FishChances::useGoldenRod)
        .Field("usePremiumBait", &FishChances::usePremiumBait);
    engine::TypeRegistry::Component<FishingSpot>("FishingSpot")
        .Field("fishChances", &FishingSpot::fishChances)
        .Field("specialDrop", &FishingSpot::specialDrop)
        .Field("fishBiteFX", &FishingSpot::fishBiteFX)
        .Field("fishJumpFX", &FishingSpot::fishJumpFX)
        .Field("fishBasket", &FishingSpot::fishBasket)
        .Field("playerFishingPos", &FishingSpot::playerFishingPos)
        .Field("interactArea", &FishingSpot::interactArea)
        .Field("rollValue", &FishingSpot::rollValue)
        .Field("barDifficulty", &FishingSpot::barDifficulty);
}

void FishingSpot::InitializeSpot()
{
    FishingSystem* fishing = FishingSystem::Instance();
    if (!fishing->CanFishAt(*this)) return;
    // The pointer leads into fishChances or to specialDrop, so the vector must not be resized
    // during a game. Changing the rod or bait flags later has no effect on this game.
    activeDropTable = GetItemDropCollection(fishing->usingGoldenRod, fishing->usingPremiumBait);
    // The spot has to be set first, because StartFishing returns at once without one.
    fishing->SetCurrentSpot(this);
    fishing->StartFishing();
    if (interactArea) interactArea->SetEnabled(false);
}

const ItemDropChances* FishingSpot::GetItemDropCollection(bool goldenRod, bool premiumFood)
{
    auto normal = std::find_if(fishChances.begin(), fishChances.end(), [&](const FishChances& table) {
        return table.useGoldenRod == goldenRod && table.usePremiumBait == premiumFood;
    });
    const ItemDropChances* normalTable = normal == fishChances.end() ? nullptr : &*normal;
    if (!CooldownDone()) return normalTable;
    // With chances at 25, a draw of 25 or less takes the special table and a draw of 60 the normal
    // one.
    return engine::Random::Range(0.0f, 100.0f) <= static_cast<float>(specialDrop.chances) ? &specialDrop : normalTable;
}

std::shared_ptr<BuildSystem::BuildItem> FishingSpot::GetFishes()
{
    if (!activeDropTable) return nullptr;
    rollValue = engine::Random::Range(0.0f, activeDropTable->totalChances());
    return activeDropTable->ItemAt(rollValue);
}

void FishingSpot::SpecialRewardClaimed()
{
    if (CooldownDone()) CooldownManager::Instance()->StartCooldown(kFishingCooldown);
}

void FishingSpot::ResetSpot()
{
    activeDropTable = nullptr;
    if (interactArea) interactArea->SetEnabled(true);
}

std::vector<std::shared_ptr<BuildSystem::BuildItem>> FishingSpot::GetRewardList() const
{
    std::vector<std::shared_ptr<BuildSystem::BuildItem>> items;
    for (const FishChances& table : fishChances) AddOnce(items, table);
    AddOnce(items, specialDrop);
    return items;
}
