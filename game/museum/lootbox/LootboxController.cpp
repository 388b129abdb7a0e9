/*
 * Runs a lootbox purchase from the button press to the result popup. TryBuy checks the purchase
 * and leads to Buy, at once or through the internet check and BuyAfterLoader. Buy draws and
 * settles payment and item, but leaves saving to its callers, which save when it returns true. The
 * strip's end event then starts ShowRewardAfterDelay, which fills and opens the claim panel. By
 * then the item is already granted or refunded, so the popup only presents a settled result.
 * pendingBuy_ and pendingReward_ hold the running waits so that OnDisable can stop them.
 */
#include "game/museum/lootbox/LootboxController.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "game/core/GameInputManager.h"
#include "game/core/GameManager.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/data/BuildItem.h"
#include "game/data/CaseConfig.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/museum/achievements/AchievementManager.h"
#include "game/museum/lootbox/CaseOpeningVisualController.h"
#include "game/museum/lootbox/ClaimPanel.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/localisation/SubstituteText.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "game/ui/rewards/RewardGrant.h"
#include "game/ui/widgets/ButtonWithSound.h"

#include <fmt/format.h>

using Brimlode::Spinvault::CaseItemBase;

namespace {

void PlaySound(const char* name)
{
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(name);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown)
{
    if (object) object->SetActive(shown);
}

} // namespace

void LootboxController::Register()
{
    engine::TypeRegistry::Component<LootboxController>("LootboxController")
        .Base<Brimlode::Spinvault::Base::CaseController>()
        .Field("openButton", &LootboxController::openButton)
        .Field("claimPanel", &LootboxController::claimPanel)
        .Field("buyPanel", &LootboxController::buyPanel)
        .Field("noMoneyPanel", &LootboxController::noMoneyPanel)
        .Field("delayShowWinDuration", &LootboxController::delayShowWinDuration)
        .Field("blackBG", &LootboxController::blackBG)
        .Field("spinBtn", &LootboxController::spinBtn)
        .Field("infoBtn", &LootboxController::infoBtn)
        .Field("pointer", &LootboxController::pointer)
        .Field("blocker", &LootboxController::blocker)
        .Field("focusObj", &LootboxController::focusObj)
        .Field("infoPrefabCase", &LootboxController::infoPrefabCase)
        .Field("infoParent", &LootboxController::infoParent)
        .Field("tipsText", &LootboxController::tipsText)
        .Method("TryBuy", &LootboxController::TryBuy)
        .Method("CreateInfoList", &LootboxController::CreateInfoList)
        .Method("SetTipsInfo", &LootboxController::SetTipsInfo);
}

void LootboxController::OnEnable()
{
    // The screen's first showing builds the strip and its lists, which are kept for every spin.
    if (!built_) {
        built_ = true;
        SetUpCase();
        CreateInfoList();
        SetTipsInfo();
    }
    // Connected at every showing, outside the built_ block, because OnDisable disconnects both
    // listeners.
    if (Brimlode::Spinvault::CaseOpeningVisualController* strip = Strip()) {
        startListener_ = strip->OnAnimationStart.AddListener(this, [this] { DisableOpenButton(); });
        completeListener_ = strip->OnAnimationComplete.AddListener(this, [this] { OnSpinComplete(); });
    }
    // A slide that ended while the screen was hidden raised nothing here.
    if (openButton) openButton->SetInteractable(true);
    ShowIdleLayout(true);
}

void LootboxController::OnDisable()
{
    startListener_.Disconnect();
    completeListener_.Disconnect();
    // Nothing has been paid while this wait runs, so stopping it only cancels the purchase. The
    // stopped routine can no longer close the loader, so it is closed here.
    if (pendingBuy_ >= 0) {
        StopRoutine(pendingBuy_);
        pendingBuy_ = -1;
        if (UIUtilityManager::HasInstance()) UIUtilityManager::Instance()->DoneLoaderScreen();
    }
    // Only the popup is lost here; Buy has already settled the item and the payment.
    if (pendingReward_ >= 0) {
        StopRoutine(pendingReward_);
        pendingReward_ = -1;
    }
    ReleaseEscape();
}

void LootboxController::ShowIdleLayout(bool idle)
{
    SetShown(blocker, !idle);
    SetShown(pointer, !idle);
    SetShown(blackBG, idle);
    SetShown(spinBtn, idle);
    if (infoBtn) infoBtn->gameObject()->SetActive(idle);
}

bool LootboxController::CheckPurchase()
{
    GameManager* game = GameManager::HasInstance() ? GameManager::Instance() : nullptr;
    int code = 0;
    // The order of the tests matters: caseConfig and game are used only once they are known to
    // exist. A missing case or manager is refused like a low balance.
    if (!caseConfig || !game || !caseConfig->CanAfford(code, {game->GetCurrency(caseConfig->moneyType)})) {
        PlaySound(kFailSound);
        SetShown(spinBtn, true);
        if (noMoneyPanel) noMoneyPanel->OpenMenu();
        return false;
    }
    if (caseConfig->ItemList().empty()) {
        engine::Log::Warning("lootbox '{}': case '{}' has nothing to draw; the purchase is refused", name(), caseConfig->path());
        PlaySound(kFailSound);
        SetShown(spinBtn, true);
        return false;
    }
    InventoryManager* inventory = InventoryManager::HasInstance() ? InventoryManager::Instance() : nullptr;
    // The room is checked before the draw, when it is not yet known whether the item is new, so a
    // full bag also refuses a draw that would have been a duplicate.
    if (!inventory || inventory->CheckInventoryIsFull(InventoryType::GlobalBag)) {
        RewardGrant::RefuseForRoom();
        SetShown(spinBtn, true);
        return false;
    }
    return true;
}

void LootboxController::TryBuy()
{
    // Hidden first so that it cannot be pressed again while the purchase is pending; each refusal
    // path shows it again.
    SetShown(spinBtn, false);
    if (!CheckPurchase()) return;
    // CheckPurchase has returned true, so caseConfig is not null here. Any currency other than
    // Crystal takes the direct path below.
    if (caseConfig->moneyType == CurrencyType::Crystal) {
        OfflineDataManager* store = OfflineDataManager::Instance();
        if (!store) {
            OnInternetFail();
            return;
        }
        store->CheckForInternet(
            2, "no_internet_notice", [this] { OnInternetOk(); }, [this] { OnInternetFail(); });
        return;
    }
    if (Buy())
        if (OfflineDataManager* store = OfflineDataManager::Instance()) store->SaveInventory(false, false);
}

void LootboxController::OnInternetOk()
{
    if (UIUtilityManager* utility = UIUtilityManager::Instance()) utility->StartLoaderScreen(-1.0f, {}, {}, true);
    pendingBuy_ = StartRoutine(BuyAfterLoader());
}

void LootboxController::OnInternetFail()
{
    PlaySound(kFailSound);
    SetShown(spinBtn, true);
}

engine::Routine LootboxController::BuyAfterLoader()
{
    co_await engine::Wait::RealSeconds(kLoaderSeconds);
    // Cleared as soon as the wait is over, so that OnDisable does not treat the purchase as still
    // pending and close the loader a second time.
    pendingBuy_ = -1;
    if (UIUtilityManager::HasInstance()) UIUtilityManager::Instance()->DoneLoaderScreen();
    if (Buy())
        if (OfflineDataManager* store = OfflineDataManager::Instance()) store->SaveAllData(true, false, false);
}

bool LootboxController::Buy()
{
    // The balance and the bag may have changed since the spin was pressed (the loader's wait).
    if (!CheckPurchase()) return false;
    if (focusObj) focusObj->ButtonAnimationOpen();
    // The draw comes before the payment, so a failed draw costs nothing and only the focus frame
    // and the spin button have to be put back.
    if (!OpenCase(true)) {
        if (focusObj) focusObj->ButtonAnimationClose();
        PlaySound(kFailSound);
        SetShown(spinBtn, true);
        return false;
    }
    GameInputManager::Instance()->Hold(InputLock::EscapeDisabled, EscapeOwner());
    // Must be read before PayAndGrant: once a new item is in the bag, IsNewItem would find it and
    // report a duplicate. The value is kept for ShowReward.
    isNew_ = IsNewItem(*WonItem());
    PayAndGrant();
    ShowIdleLayout(false);
    if (buyPanel) buyPanel->CloseMenu();
    PlaySound(kBuySound);
    if (AchievementManager::HasInstance())
        AchievementManager::Instance()->AddAchievementProgress({"achievement-lootbox-1", "achievement-lootbox-2", "achievement-lootbox-3"},
                                                               1);
    return true;
}

void LootboxController::PayAndGrant()
{
    const std::shared_ptr<ItemData>& item = WonItem();
    GameManager* game = GameManager::Instance();
    // The price is paid for new items and duplicates alike. With a BuyPrice of 100 and a sell
    // price of 40 in the same currency, a duplicate costs 60 net; with a sell price of 0 nothing
    // comes back.
    game->AddCurrency(caseConfig->moneyType, -static_cast<float>(caseConfig->BuyPrice), false);
    if (!isNew_) {
        const ItemPrice& price = item->GetItemPrice();
        if (price.SellPrice() > 0.0f) game->AddCurrency(price.moneyTypeSell, price.SellPrice(), false);
        engine::Log::Debug("lootbox: '{}' is a duplicate, {} paid back", item->ItemID(), price.SellPrice());
        return;
    }
    int leftover = 0;
    auto bagItem = std::dynamic_pointer_cast<BuildSystem::BuildItem>(item);
    if (!InventoryManager::Instance()->AddItem(bagItem, leftover))
        engine::Log::Error("lootbox: '{}' did not reach the bag", item->ItemID());
    else engine::Log::Debug("lootbox: '{}' is new and goes into the bag", item->ItemID());
}

bool LootboxController::OpenCase(bool keepStrip)
{
    if (!CaseController::OpenCase(keepStrip)) return false;
    PlaySound(kSpinSound);
    return true;
}

bool LootboxController::IsNewItem(const ItemData& item)
{
    InventoryManager* inventory = InventoryManager::HasInstance() ? InventoryManager::Instance() : nullptr;
    // Without an inventory the item counts as new. Buy does not get here in that state, as
    // CheckPurchase refuses first.
    if (!inventory) return true;
    return !inventory->HasItem(item.ItemID(), InventoryType::GlobalBag) && !inventory->HasItem(item.ItemID(), InventoryType::Hand);
}

void LootboxController::DisableOpenButton()
{
    if (openButton) openButton->SetInteractable(false);
}

void LootboxController::OnSpinComplete()
{
    if (openButton) openButton->SetInteractable(true);
    // A wait still running is replaced, so two ends within the delay open the popup once.
    if (pendingReward_ >= 0) StopRoutine(pendingReward_);
    pendingReward_ = StartRoutine(ShowRewardAfterDelay());
}

engine::Routine LootboxController::ShowRewardAfterDelay()
{
    co_await engine::Wait::RealSeconds(delayShowWinDuration);
    pendingReward_ = -1;
    ShowReward();
}

void LootboxController::ShowReward()
{
    if (focusObj) focusObj->ButtonAnimationClose();
    if (claimPanel) {
        // Filled before it opens. The panel then releases the escape lock when it is claimed,
        // hidden or destroyed; without a panel there is nothing to claim, so the other branch
        // releases it at once.
        claimPanel->Setup(WonItem(), isNew_);
        claimPanel->OpenMenu();
    } else {
        ReleaseEscape();
    }
    ShowIdleLayout(true);
}

void LootboxController::CreateInfoList()
{
    if (!caseConfig) return;
    std::vector<std::shared_ptr<ItemData>> items;
    // Flattened without removing repeats: groups of 3 and 2 items give 5 cards, and an item listed
    // in two groups appears twice. The callback below captures this local list by reference, so it
    // is valid only during this call.
    for (const auto& group : caseConfig->probabilityGroups) items.insert(items.end(), group.items.begin(), group.items.end());
    infoPool_.EnsureCount(static_cast<int>(items.size()), infoPrefabCase, infoParent.get(),
                          [&](int i, CaseItemBase* card) { FillInfoCard(card, items[static_cast<std::size_t>(i)]); });
}

void LootboxController::FillInfoCard(CaseItemBase* card, const std::shared_ptr<ItemData>& item)
{
    if (!card || !item) return;
    const Brimlode::Spinvault::CaseOpeningVisualController* strip = Strip();
    const int rarity = static_cast<int>(item->GetItemRarity());
    card->Setup(item->ItemSprite(), strip ? strip->RaritySprite(rarity) : engine::Sprite(), strip ? strip->RarityTextID(rarity) : "",
                item->ItemNameID());
    card->gameObject()->SetName(item->ItemID());
    card->gameObject()->SetActive(true);
}

void LootboxController::SetTipsInfo()
{
    // OnEnable calls this only at the first showing, so a later change of receiveStarValue needs
    // another call to appear.
    if (!tipsText || !caseConfig) return;
    tipsText->SetStringIDText("lootbox_tips_desc", SubstituteText("{value}", fmt::format("{}", caseConfig->receiveStarValue)));
}

// Hold and Release must be given the same owner. Using the panel's pointer lets ClaimPanel release
// the lock itself; this object stands in when no panel is set.
const void* LootboxController::EscapeOwner() const { return claimPanel ? claimPanel->EscapeOwner() : static_cast<const void*>(this); }

void LootboxController::ReleaseEscape()
{
    if (GameInputManager::HasInstance()) GameInputManager::Instance()->Release(InputLock::EscapeDisabled, EscapeOwner());
}
