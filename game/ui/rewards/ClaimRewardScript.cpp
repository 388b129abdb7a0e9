/*
 * Fills a popup with rewards, reveals them one after another and announces them on Claim.
 * SetReward resets the screen, sorts the rewards into two currency rows and pooled tiles, then
 * starts a reveal coroutine that ends by opening the buttons. Two lists run side by side:
 * shownRows_ drives the reveal and the scroll, while claimedRewards_ holds what Claim sends to the
 * feed. SetRewardedAds replaces the first but adds to the second, so bonus currency is announced
 * with the rest. rewardAdsData has to be filled before SetReward, because Reset decides there
 * whether the advertisement button is offered.
 */
#include "game/ui/rewards/ClaimRewardScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/GameInputManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/external/ExternalManager.h"
#include "game/core/utility/TextFormat.h"
#include "game/data/ItemData.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/rewards/RewardGrant.h"
#include "game/ui/screens/GameUIScreensManager.h"

namespace {

void PlaySound(const char* name)
{
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(name);
}

// Writes to the label inside the localised text, since an amount is finished text and not a string
// ID to look up.
void SetValueText(UIClaimRewardPrefab* row, const std::string& text)
{
    if (!row->valueText) return;
    if (engine::Label* label = row->valueText->label()) label->SetText(text);
}

} // namespace

void ClaimRewardScript::Register()
{
    // The registry receives these strings, not the C++ identifiers, so renaming a member here
    // leaves its registered name as it was.
    engine::TypeRegistry::Component<ClaimRewardScript>("ClaimRewardScript")
        .Base<OpenClosePopUp>()
        .Field("_container", &ClaimRewardScript::_container)
        .Field("rewardData", &ClaimRewardScript::rewardData)
        .Field("rewardAdsData", &ClaimRewardScript::rewardAdsData)
        .Field("_LpPrefab", &ClaimRewardScript::_LpPrefab)
        .Field("_CrystalPrefab", &ClaimRewardScript::_CrystalPrefab)
        .Field("_LpAdsPrefab", &ClaimRewardScript::_LpAdsPrefab)
        .Field("_CrystalAdsPrefab", &ClaimRewardScript::_CrystalAdsPrefab)
        .Field("_spawnList", &ClaimRewardScript::_spawnList)
        .Field("_itemPrefab", &ClaimRewardScript::_itemPrefab)
        .Field("_colours", &ClaimRewardScript::_colours)
        .Field("_buttonClaim", &ClaimRewardScript::_buttonClaim)
        .Field("_buttonAds", &ClaimRewardScript::_buttonAds)
        .Field("_rect", &ClaimRewardScript::_rect)
        .Field("isPrevInUIPanel", &ClaimRewardScript::isPrevInUIPanel)
        .Method("Claim", &ClaimRewardScript::Claim)
        .Method("Ads", &ClaimRewardScript::Ads);
}

std::vector<UIClaimRewardPrefab*> ClaimRewardScript::ShownRows() const
{
    // Builds a new vector and drops references that have gone null, so callers can use each
    // pointer without a check.
    std::vector<UIClaimRewardPrefab*> rows;
    for (const auto& row : shownRows_)
        if (row) rows.push_back(row.get());
    return rows;
}

void ClaimRewardScript::Reset()
{
    for (const auto& row : {_LpPrefab, _CrystalPrefab, _LpAdsPrefab, _CrystalAdsPrefab})
        if (row) row->Hide();
    for (const auto& button : {_buttonClaim, _buttonAds})
        if (button) button->gameObject()->SetActive(false);
    const ExternalManager* ads = ExternalManager::HasInstance() ? ExternalManager::Instance() : nullptr;
    // The offer is fixed once per filling: an advertisement that becomes ready later does not
    // bring the button up.
    adsOffered_ = ads && ads->IsAdvertisementReady(AdType::MoneyReward) && !rewardAdsData.empty();
    claimed_ = false;
    // Tiles are hidden and handed back to the pool rather than destroyed, so the next filling can
    // use them again.
    tiles_.ReleaseAll([](int, UIClaimRewardPrefab* tile) { tile->Hide(); });
    shownRows_.clear();
}

void ClaimRewardScript::SetReward(const std::vector<RewardData>& rewards, bool playSound)
{
    claimedRewards_.clear();
    // A copy, so the rewards being shown do not depend on the caller's list or on rewardData
    // staying unchanged.
    const std::vector<RewardData> shown = rewards.empty() ? rewardData : rewards;
    if (_container) _container->ButtonAnimationOpen();
    Reset();
    OpenMenu();

    // Each index is the currency's place in claimedRewards_. For Item, Lp 100, Crystal 5, Lp 50
    // the loop sets lp to 0 and crystal to 1, adds the last 50 to entry 0 for a sum of 150, and
    // leaves the item for the tiles.
    int lp = -1, crystal = -1;
    std::vector<RewardData> tiles;
    for (const RewardData& reward : shown) {
        if (reward.RewardType == RewardType::Lp) AddToCurrencyRow(_LpPrefab.get(), reward, lp);
        else if (reward.RewardType == RewardType::Crsytal) AddToCurrencyRow(_CrystalPrefab.get(), reward, crystal);
        else tiles.push_back(reward);
    }
    // Rows join the reveal here and not in the loop, so Crystal comes before Lp whatever the order
    // of the rewards. This must precede the tiles, which append themselves to shownRows_ in
    // SetUpTile.
    if (crystal >= 0 && _CrystalPrefab) shownRows_.push_back(_CrystalPrefab);
    if (lp >= 0 && _LpPrefab) shownRows_.push_back(_LpPrefab);

    tiles_.EnsureCount(
        static_cast<int>(tiles.size()), _itemPrefab, _spawnList.get(),
        [this, &tiles](int i, UIClaimRewardPrefab* tile) { SetUpTile(tile, tiles[i]); },
        [](int, UIClaimRewardPrefab* tile) { tile->Hide(); });
    StartReveal(Reveal(playSound));
}

void ClaimRewardScript::AddToCurrencyRow(UIClaimRewardPrefab* row, const RewardData& reward, int& claimedIndex)
{
    // The sum is recorded before the row is checked, so a currency whose row is not set is still
    // announced on Claim.
    if (claimedIndex < 0) {
        claimedIndex = static_cast<int>(claimedRewards_.size());
        claimedRewards_.push_back(reward);
    } else {
        claimedRewards_[claimedIndex].RewardAmount += reward.RewardAmount;
    }
    if (!row) return;
    row->gameObject()->SetActive(true);
    SetValueText(row, TextFormat::Format(static_cast<double>(claimedRewards_[claimedIndex].RewardAmount)));
}

void ClaimRewardScript::SetUpTile(UIClaimRewardPrefab* tile, const RewardData& reward)
{
    // An unknown item or malformed monster ID gives null; the tile is then shown without setting
    // its picture, name or background.
    if (const auto data = RewardGrant::GetRewardItemData(reward)) {
        if (tile->itemImage) tile->itemImage->SetSprite(data->ItemSprite());
        if (tile->valueText) tile->valueText->SetStringID(data->ItemNameID());
        const auto rarity = static_cast<std::size_t>(data->GetItemRarity());
        // The bound check also covers a negative rarity, which the cast to size_t turns into a
        // huge number.
        if (tile->backgroundImage && rarity < _colours.size()) tile->backgroundImage->SetColor(_colours[rarity]);
    }
    // The count is truncated, so 2.9 shows as 2; a count of 1 or 0 leaves the amount blank.
    const int count = RewardGrant::WholeAmount(reward);
    if (tile->amountText) tile->amountText->SetText(count > 1 ? TextFormat::Format(count) : std::string());
    if (tile->labelTop) tile->labelTop->SetActive(false);
    tile->transform()->SetLocalScale(glm::vec3(0.0f));
    tile->gameObject()->SetActive(true);
    shownRows_.emplace_back(tile);
    claimedRewards_.push_back(reward);
}

void ClaimRewardScript::StartReveal(engine::Routine reveal)
{
    // Stops the earlier reveal first, or two coroutines would animate rows and scroll the list at
    // the same time.
    if (revealRoutine_ >= 0) StopRoutine(revealRoutine_);
    revealRoutine_ = StartRoutine(std::move(reveal));
}

void ClaimRewardScript::TweenScroll(float from, float duration, float delay)
{
    if (!_rect) return;
    // The tween outlives this call, so it captures its own reference and tests it at each step in
    // case the list has been destroyed meanwhile.
    engine::Ref<engine::ScrollRect> rect = _rect;
    // Set at once, because the tween starts only after the delay and the list would otherwise rest
    // at its old position until then.
    _rect->SetHorizontalNormalizedPosition(from);
    engine::Tween::Value(gameObject(), from, 1.0f, duration,
                         [rect](float x) {
                             if (rect) rect->SetHorizontalNormalizedPosition(x);
                         })
        .SetDelay(delay)
        .SetIgnoreTimeScale();
}

engine::Routine ClaimRewardScript::RevealRows()
{
    // The loop runs over a copy kept in the coroutine's frame, so changes to shownRows_ during a
    // wait do not invalidate it.
    for (UIClaimRewardPrefab* row : ShownRows()) {
        engine::Ref<UIClaimRewardPrefab> alive(row);
        row->gameObject()->SetActive(true);
        // Growing takes 0.5 s but the next row starts after 0.3 s, so neighbouring rows overlap by
        // 0.2 s.
        engine::Tween::LocalScale(row->transform(), glm::vec3(1.0f), 0.5f).SetEase(engine::EaseType::OutQuad).SetIgnoreTimeScale();
        PlaySound("Drama");
        co_await engine::Wait::RealSeconds(kRowInterval);
        // The row may have been destroyed during the wait; the reveal of the rows then ends here.
        if (!alive) co_return;
    }
}

engine::Routine ClaimRewardScript::Reveal(bool playSound)
{
    co_await engine::Wait::RealSeconds(kRevealDelay);
    if (playSound) PlaySound("Claim Reward");
    // The scroll lasts as long as the rows take to start: 5 rows need 5 x 0.3 = 1.5 s. With the
    // 0.6 s delay it trails the reveal and ends 0.6 s after the buttons begin to open.
    TweenScroll(0.0f, 0.3f * static_cast<float>(shownRows_.size()), 0.6f);
    co_await RevealRows();
    if (_buttonClaim) _buttonClaim->ButtonAnimationOpen();
    if (adsOffered_ && _buttonAds) _buttonAds->ButtonAnimationOpen();
}

void ClaimRewardScript::Claim()
{
    // A second press while the box is still closing would otherwise announce the rewards again.
    if (claimed_) return;
    claimed_ = true;
    if (_container) _container->ButtonAnimationClose();
    // Cleared so that a later SetReward with an empty list does not fall back on these rewards.
    // claimedRewards_ is a separate copy and is still needed below.
    rewardData.clear();
    rewardAdsData.clear();
    GameUIScreensManager* screens = GameUIScreensManager::HasInstance() ? GameUIScreensManager::Instance() : nullptr;
    // The screen manager closes the screen it has open and runs OnScreenClosing itself; a screen
    // opened in another way has to release its locks and close its menu here.
    if (screens && screens->currOpenedScreen() == this) screens->CloseCurrOpenedScreen();
    else {
        OnScreenClosing();
        CloseMenu();
    }
    for (const RewardData& reward : claimedRewards_) RewardGrant::ShowObtainNotification(reward);
}

void ClaimRewardScript::SetRewardedAds(const std::vector<RewardData>& bonusRewards)
{
    // Emptied so that only the bonus rows are revealed; claimedRewards_ is kept, as Claim still
    // has to announce the first rewards.
    shownRows_.clear();
    if (_buttonAds) _buttonAds->gameObject()->SetActive(false);
    // Crystal is moved to the end first and Lp after it, which places both behind the tiles in the
    // order they are revealed.
    if (_CrystalAdsPrefab) _CrystalAdsPrefab->transform()->SetAsLastSibling();
    if (_LpAdsPrefab) _LpAdsPrefab->transform()->SetAsLastSibling();
    // Fresh indices give the bonus its own entries: Lp 150 with a bonus of Lp 50 is announced as
    // 150 and 50, not 200. Bonus items and monsters are passed over, neither shown nor announced.
    int lp = -1, crystal = -1;
    for (const RewardData& reward : bonusRewards) {
        if (reward.RewardType == RewardType::Lp) AddToCurrencyRow(_LpAdsPrefab.get(), reward, lp);
        else if (reward.RewardType == RewardType::Crsytal) AddToCurrencyRow(_CrystalAdsPrefab.get(), reward, crystal);
    }
    if (crystal >= 0 && _CrystalAdsPrefab) shownRows_.push_back(_CrystalAdsPrefab);
    if (lp >= 0 && _LpAdsPrefab) shownRows_.push_back(_LpAdsPrefab);
    StartReveal(RevealBonus());
}

engine::Routine ClaimRewardScript::RevealBonus()
{
    // Starts from the current position, so the list does not jump if the player has scrolled it.
    TweenScroll(_rect ? _rect->horizontalNormalizedPosition() : 0.0f, 1.2f, 0.0f);
    co_await RevealRows();
}

void ClaimRewardScript::Ads()
{
    if (_buttonAds) _buttonAds->gameObject()->SetActive(false);
}

void ClaimRewardScript::OnScreenClosing()
{
    if (!GameInputManager::HasInstance()) return;
    GameInputManager* locks = GameInputManager::Instance();
    // The owner is named through the IUIScreen base, whose address can differ from that of the
    // derived object, so the pointer type matters when holds are matched.
    const IUIScreen* owner = this;
    for (InputLock lock : {InputLock::ClaimRewardPanel, InputLock::UIPanel, InputLock::Pause, InputLock::EscapeDisabled})
        locks->Release(lock, owner);
}
