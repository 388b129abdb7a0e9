/*
 * Shows one achievement on a card and pays out its reward when the player claims it. SetUp binds a
 * definition to its progress record and wires the button, RefreshCard follows later progress, and
 * Claim grants the reward and ends in the look set by MarkClaimed. The record is a raw pointer to
 * data owned elsewhere, so a claim is written straight into the list that gets saved.
 */
#include "game/museum/achievements/UIAchievementCard.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/core/utility/TextFormat.h"
#include "game/museum/achievements/AchievementData.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/rewards/RewardGrant.h"
#include "game/ui/widgets/ButtonWithSound.h"

#include <fmt/format.h>

void UIAchievementCard::Register()
{
    engine::TypeRegistry::Component<UIAchievementCard>("UIAchievementCard")
        .Field("titleText", &UIAchievementCard::titleText)
        .Field("descText", &UIAchievementCard::descText)
        .Field("progressText", &UIAchievementCard::progressText)
        .Field("rewardText", &UIAchievementCard::rewardText)
        .Field("claim", &UIAchievementCard::claim)
        .Field("claimBtn", &UIAchievementCard::claimBtn)
        .Field("claimedBtnSprite", &UIAchievementCard::claimedBtnSprite)
        .Field("claimBtnText", &UIAchievementCard::claimBtnText)
        .Field("blocker", &UIAchievementCard::blocker)
        .Method("Claim", &UIAchievementCard::Claim);
}

void UIAchievementCard::SetUp(std::shared_ptr<AchievementData> definition, SaveAchievementData* record)
{
    definition_ = std::move(definition);
    record_ = record;
    if (!definition_ || !record_) return;
    if (titleText) titleText->SetStringID(definition_->achievementID);
    if (descText) descText->SetStringID(definition_->achievementDescriptionID);
    if (rewardText)
        rewardText->SetText(definition_->rewards.empty() ? std::string() : TextFormat::Format(definition_->rewards.front().RewardAmount));
    if (blocker) blocker->SetActive(false);
    if (claim) {
        // Clearing first means a repeated SetUp leaves one Claim listener on the button, not two.
        claim->onClick.RemoveAllListeners();
        claim->onClick.AddListener(this, [this] { Claim(); });
    }
    RefreshCard();
    // Must follow the listener setup above, since MarkClaimed takes that listener off again.
    if (record_->claimed) MarkClaimed();
}

bool UIAchievementCard::IsComplete() const { return definition_ && record_ && record_->progress >= definition_->achievementMax; }

void UIAchievementCard::RefreshCard()
{
    if (!definition_ || !record_) return;
    // Progress is not capped, so the test is "at least": 3 of 5 hides the button, while 7 of 5
    // shows it beside "7 / 5".
    if (claim) claim->gameObject()->SetActive(IsComplete() || record_->claimed);
    if (progressText) progressText->SetText(fmt::format("{} / {}", record_->progress, definition_->achievementMax));
}

void UIAchievementCard::Claim()
{
    // IsComplete is false without a definition or record, so the code after it never meets a null
    // one.
    if (!IsComplete() || record_->claimed) return;
    // A refused grant leaves the record unclaimed, and the player can press the button again
    // later.
    if (!RewardGrant::GrantRewards(definition_->rewards, false)) return;
    MarkClaimed();
    // Set before the save below, so that the stored record already carries the claim.
    record_->claimed = true;
    if (OfflineDataManager* store = OfflineDataManager::Instance()) store->SaveAllData(true, false, false);
}

void UIAchievementCard::MarkClaimed()
{
    if (claim) {
        claim->gameObject()->SetActive(true);
        claim->onClick.RemoveAllListeners();
    }
    if (claimBtnText) claimBtnText->SetStringID(kClaimedID);
    if (claimBtn) {
        claimBtn->SetSprite(claimedBtnSprite);
        claimBtn->SetRaycastTarget(false);
    }
    if (blocker) blocker->SetActive(true);
}
