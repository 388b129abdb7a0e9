/*
 * Turns reward records into currency, bag items, feed lines and pictures. GrantRewards checks room
 * for the whole list and then passes each reward to GrantReward, which pays currency directly and
 * resolves items and monster jars before adding them to the bag. WholeAmount is the shared rule
 * for counting, so the slots checked, the units given and the lines announced agree. Monster IDs
 * are taken apart by SplitMonsterReward for granting and display alike.
 */
#include "game/ui/rewards/RewardGrant.h"

#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/MonsterCaptured.h"
#include "game/core/audio/AudioManager.h"
#include "game/data/BuildItem.h"
#include "game/data/MonsterDataItem.h"
#include "game/interface/BagGrants.h"
#include "game/interface/GameSignals.h"
#include "game/interface/PlayerNotices.h"
#include "game/ui/localisation/MonsterTierName.h"

#include <cmath>

namespace {

std::shared_ptr<BuildSystem::BuildItem> ItemOf(const std::string& id)
{
    DataManager* data = DataManager::Instance();
    return data ? data->GetBuildItemData(id) : nullptr;
}

// Tests only the form of the ID; whether the jar or the monster exists is found out later.
bool SplitsIntoJar(const std::string& rewardID)
{
    std::string jar, properties;
    return RewardGrant::SplitMonsterReward(rewardID, jar, properties);
}

// Item rewards and well-formed monster rewards take bag slots; a malformed monster reward gives nothing.
bool TakesBagSlots(const RewardData& reward)
{
    return reward.RewardType == RewardType::Item || (reward.RewardType == RewardType::Monster && SplitsIntoJar(reward.RewardID));
}

// Whatever is not Lp counts as Crystal, so callers must have ruled out items and monsters first.
CurrencyType CurrencyOf(const RewardData& reward) { return reward.RewardType == RewardType::Lp ? CurrencyType::Lp : CurrencyType::Crystal; }

// The monster ID of a monster reward's "jar|monster|tier", and its tier text.
bool MonsterParts(const std::string& rewardID, std::string& monsterID, std::string& tier)
{
    std::string jar, properties;
    if (!RewardGrant::SplitMonsterReward(rewardID, jar, properties)) return false;
    monsterID = MonsterCaptured::MonsterIDOf(properties);
    tier = MonsterCaptured::TierTextOf(properties);
    return true;
}

} // namespace

void RewardGrant::RefuseForRoom(const char* textID)
{
    if (PlayerNotices* notices = PlayerNotices::Registered()) notices->AddBanner(textID, {}, true, {}, 3.0f);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX("duck");
}

int RewardGrant::WholeAmount(const RewardData& reward)
{
    // Written as a negated comparison so that NaN gives 0 too, like 0.9 and negative amounts.
    if (!(reward.RewardAmount >= 1.0f)) return 0;
    // As a float the limit rounds up to 2147483648, so each amount too large for an int is caught
    // before the cast, which would be undefined for it.
    return reward.RewardAmount >= 2147483647.0f ? 2147483647 : static_cast<int>(std::trunc(reward.RewardAmount));
}

int RewardGrant::SlotsNeeded(const std::vector<RewardData>& rewards)
{
    // Summed in 64 bits: two rewards of 2147483647 make 4294967294, which would overflow an int
    // before it could be capped.
    long long slots = 0;
    for (const RewardData& reward : rewards)
        if (TakesBagSlots(reward)) slots += WholeAmount(reward);
    return slots > 2147483647 ? 2147483647 : static_cast<int>(slots);
}

bool RewardGrant::HasRoomFor(const std::vector<RewardData>& rewards)
{
    const int slots = SlotsNeeded(rewards);
    // Currency takes no slots, so a list of currency alone passes even when no bag is registered;
    // anything else needs one.
    if (slots == 0) return true;
    BagGrants* bag = BagGrants::Registered();
    return bag && !bag->CheckBagIsFull(slots);
}

bool RewardGrant::SplitMonsterReward(const std::string& rewardID, std::string& jarItemID, std::string& properties)
{
    const auto first = rewardID.find('|');
    // Two bars are required, and on failure the outputs are left untouched. "jar|slime|2" gives
    // "jar" and "slime|2"; further bars would stay in the properties.
    if (first == std::string::npos || rewardID.find('|', first + 1) == std::string::npos) return false;
    jarItemID = rewardID.substr(0, first);
    properties = rewardID.substr(first + 1);
    return true;
}

bool RewardGrant::GrantReward(const RewardData& reward, bool notify)
{
    switch (reward.RewardType) {
    case RewardType::Lp:
    case RewardType::Crsytal:
        if (!GameManager::HasInstance()) return false;
        // Currency is paid with its fraction, unlike items and monsters, which are truncated.
        GameManager::Instance()->AddCurrency(CurrencyOf(reward), reward.RewardAmount, notify);
        return true;
    case RewardType::Item:
    case RewardType::Monster: break;
    }
    // For an item the reward ID is the item ID and the properties stay empty; for a monster the
    // split overwrites both, so the bag receives the jar carrying the monster as its properties.
    std::string itemID = reward.RewardID, properties;
    if (reward.RewardType == RewardType::Monster && !SplitMonsterReward(reward.RewardID, itemID, properties)) {
        engine::Log::Warning("monster reward '{}' is not \"jar item|monster|tier\"; nothing given", reward.RewardID);
        return false;
    }
    const auto item = ItemOf(itemID);
    if (!item) {
        engine::Log::Warning("reward item '{}' is not defined; nothing given", itemID);
        return false;
    }
    const int count = WholeAmount(reward);
    // An amount below 1 counts as success with nothing to give, so it brings up no full-bag
    // banner.
    if (count == 0) return true;
    // Repeated for the single reward because GrantReward can also be called on its own.
    if (!HasRoomFor({reward})) {
        RefuseForRoom();
        return false;
    }
    // The bag is not null here: the count is above 0, and HasRoomFor accepts that only with a
    // registered bag.
    if (!BagGrants::Registered()->AddToBag(item, count, properties, notify)) return false;
    // Raised after the bag has accepted the jar, so listeners do not count a monster that was
    // refused.
    if (reward.RewardType == RewardType::Monster) GameSignals::monsterObtained.Raise(MonsterCaptured::MonsterIDOf(properties), count);
    return true;
}

bool RewardGrant::GrantRewards(const std::vector<RewardData>& rewards, bool notify)
{
    if (!HasRoomFor(rewards)) {
        RefuseForRoom();
        return false;
    }
    for (const RewardData& reward : rewards) GrantReward(reward, notify);
    return true;
}

void RewardGrant::ShowObtainNotification(const RewardData& reward)
{
    PlayerNotices* notices = PlayerNotices::Registered();
    if (!notices) return;
    switch (reward.RewardType) {
    case RewardType::Lp:
    case RewardType::Crsytal: {
        if (!GameManager::HasInstance()) return;
        GameManager* game = GameManager::Instance();
        const CurrencyType type = CurrencyOf(reward);
        notices->AddFeedLine(game->GetFormattedCurrency(type, reward.RewardAmount, true), {}, {}, false,
                             type == CurrencyType::Lp ? NotifyIconType::LP : NotifyIconType::Crystal, game->GetSpriteCurrency(type));
        return;
    }
    case RewardType::Item: {
        const auto item = ItemOf(reward.RewardID);
        if (!item) return;
        for (int i = 0; i < WholeAmount(reward); ++i)
            notices->AddFeedLine("popup-obtain-item", item->ItemNameID(), {}, true, NotifyIconType::Item, item->ItemSprite());
        return;
    }
    case RewardType::Monster: {
        std::string monsterID, tier;
        if (!MonsterParts(reward.RewardID, monsterID, tier)) return;
        const auto monster = MonsterCaptured(monsterID).MonsterData();
        if (!monster) return;
        // The name with its tier is finished text and goes in the third argument, where an item
        // passes its name ID in the second.
        const std::string name = MonsterTierName::Of(*monster, tier);
        for (int i = 0; i < WholeAmount(reward); ++i)
            notices->AddFeedLine("popup-obtain-item", {}, name, true, NotifyIconType::Item, monster->ItemSprite());
        return;
    }
    }
}

engine::Sprite RewardGrant::GetRewardSprite(const RewardData& reward)
{
    // Currencies are handled first, since GetRewardItemData returns null for them.
    if (reward.RewardType == RewardType::Lp || reward.RewardType == RewardType::Crsytal)
        return GameManager::HasInstance() ? GameManager::Instance()->GetSpriteCurrency(CurrencyOf(reward)) : engine::Sprite{};
    const auto data = GetRewardItemData(reward);
    return data ? data->ItemSprite() : engine::Sprite{};
}

std::shared_ptr<ItemData> RewardGrant::GetRewardItemData(const RewardData& reward)
{
    switch (reward.RewardType) {
    case RewardType::Lp:
    case RewardType::Crsytal: return nullptr;
    case RewardType::Item: return ItemOf(reward.RewardID);
    case RewardType::Monster: {
        std::string monsterID, tier;
        // Gives the monster's own data, not the jar's, so the picture and name are those of the
        // monster.
        return MonsterParts(reward.RewardID, monsterID, tier) ? MonsterCaptured(monsterID).MonsterData() : nullptr;
    }
    }
    return nullptr;
}
