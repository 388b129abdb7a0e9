#include "game/player/interaction/GenericInteractOnlyOneTimeScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/data/BuildItem.h"
#include "game/interface/BagGrants.h"
#include "game/interface/PlayerNotices.h"
#include "game/player/controller/PlayerScript.h"
#include "game/player/interaction/PlayerInteractScript.h"

#include <algorithm>

namespace {

void PlaySound(const char* name)
{
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(name);
}

std::shared_ptr<BuildSystem::BuildItem> ItemOf(const std::string& id)
{
    DataManager* data = DataManager::Instance();
    return data ? data->GetBuildItemData(id) : nullptr;
}

// "jar item ID|monster ID|tier" gives the jar item and "monster ID|tier"; false for fewer than three parts.
bool SplitMonsterReward(const std::string& id, std::string& jarID, std::string& properties)
{
    const auto first = id.find('|');
    if (first == std::string::npos || id.find('|', first + 1) == std::string::npos) return false;
    jarID = id.substr(0, first);
    properties = id.substr(first + 1);
    return true;
}

} // namespace

void GenericInteractOnlyOneTimeScript::OnStart()
{
    GenericInteractEventScript::OnStart();
    engine::Ref<GenericInteractOnlyOneTimeScript> self(this);
    GameManager::WaitUntilInitialize([self] {
        if (self) self->HideIfAlreadyFound();
    });
}

bool GenericInteractOnlyOneTimeScript::AlreadyFound() const
{
    if (!OfflineDataManager::HasInstance()) return false;
    const auto& found = OfflineDataManager::Instance()->easterEggList;
    return std::find(found.begin(), found.end(), easterEggID) != found.end();
}

void GenericInteractOnlyOneTimeScript::HideIfAlreadyFound()
{
    if (AlreadyFound()) gameObject()->SetActive(false);
}

void GenericInteractOnlyOneTimeScript::Execute()
{
    if (AlreadyFound()) return;
    // The bag is checked before anything happens, so a refused use can be retried without firing twice.
    float itemCount = 0.0f;
    bool hasItemReward = false;
    for (const RewardData& reward : rewardData) {
        if (reward.RewardType != RewardType::Item) continue;
        hasItemReward = true;
        itemCount += reward.RewardAmount;
    }
    BagGrants* bag = BagGrants::Registered();
    if (hasItemReward && bag && bag->CheckBagIsFull(static_cast<int>(itemCount))) {
        if (PlayerNotices* notices = PlayerNotices::Registered()) notices->AddBanner("popup-inventory-not-enough", {}, true, {}, 3.0f);
        PlaySound("duck");
        return;
    }
    onInteract.Invoke();
    if (PlayerScript::HasInstance())
        if (PlayerInteractScript* targeting = PlayerScript::Instance()->playerInteractScript.get()) targeting->ClearAllTriggerEvents();
    if (OfflineDataManager::HasInstance()) OfflineDataManager::Instance()->easterEggList.push_back(easterEggID);
    PlaySound("Easter Egg");
    GrantRewards();
    AnnounceRewards();
    if (OfflineDataManager::HasInstance()) OfflineDataManager::Instance()->SaveAllData(true, false, true);
    gameObject()->SetActive(false);
}

void GenericInteractOnlyOneTimeScript::GrantRewards() const
{
    GameManager* game = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    BagGrants* bag = BagGrants::Registered();
    for (const RewardData& reward : rewardData) {
        switch (reward.RewardType) {
        case RewardType::Lp:
        case RewardType::Crsytal:
            if (game)
                game->AddCurrency(reward.RewardType == RewardType::Lp ? CurrencyType::Lp : CurrencyType::Crystal, reward.RewardAmount,
                                  false);
            break;
        case RewardType::Item:
            if (bag) bag->AddToBag(ItemOf(reward.RewardID), static_cast<int>(reward.RewardAmount), {});
            break;
        case RewardType::Monster: {
            std::string jarID, properties;
            if (!SplitMonsterReward(reward.RewardID, jarID, properties)) {
                engine::Log::Warning("easter egg '{}': monster reward '{}' is not \"jar|monster|tier\"; skipped", easterEggID,
                                     reward.RewardID);
                break;
            }
            if (bag) bag->AddToBag(ItemOf(jarID), static_cast<int>(reward.RewardAmount), properties);
            break;
        }
        }
    }
}

void GenericInteractOnlyOneTimeScript::AnnounceRewards() const
{
    // The claim screen belongs to the reward screens, which this build does not have yet.
    if (_useRewardClaimScreen) return;
    PlayerNotices* notices = PlayerNotices::Registered();
    if (!notices) return;
    GameManager* game = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    for (const RewardData& reward : rewardData) {
        if (reward.RewardType == RewardType::Lp || reward.RewardType == RewardType::Crsytal) {
            if (!game) continue;
            const bool lp = reward.RewardType == RewardType::Lp;
            const CurrencyType type = lp ? CurrencyType::Lp : CurrencyType::Crystal;
            notices->AddFeedLine(game->GetFormattedCurrency(type, reward.RewardAmount, true), {}, {}, false,
                                 lp ? NotifyIconType::LP : NotifyIconType::Crystal, game->GetSpriteCurrency(type));
        } else if (reward.RewardType == RewardType::Item) {
            const auto item = ItemOf(reward.RewardID);
            if (!item) continue;
            for (int i = 0; i < static_cast<int>(reward.RewardAmount); ++i)
                notices->AddFeedLine("popup-obtain-item", item->ItemNameID(), {}, true, NotifyIconType::Item, item->ItemSprite());
        }
    }
}

void GenericInteractOnlyOneTimeScript::Register()
{
    engine::TypeRegistry::Component<GenericInteractOnlyOneTimeScript>("GenericInteractOnlyOneTimeScript")
        .Base<GenericInteractEventScript>()
        .Field("easterEggID", &GenericInteractOnlyOneTimeScript::easterEggID)
        .Field("rewardData", &GenericInteractOnlyOneTimeScript::rewardData)
        .Field("_useRewardClaimScreen", &GenericInteractOnlyOneTimeScript::_useRewardClaimScreen)
        .Method("HideIfAlreadyFound", &GenericInteractOnlyOneTimeScript::HideIfAlreadyFound);
}
