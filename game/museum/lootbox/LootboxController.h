#pragma once
#include "engine/content/Template.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/museum/lootbox/CaseController.h"
#include "game/museum/lootbox/CaseItemBase.h"
#include "game/ui/widgets/ComponentPool.h"

#include <memory>

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class AnimationOpenClose;
class ButtonWithSound;
class ClaimPanel;
class LocalisedTextLabel;
class OpenClosePopUp;

// The lootbox screen's logic: buys a draw of its case for Lp or Crystal (Crystal only online, after
// the loader), slides the strip to the drawn item and shows it on the claim panel. A new item goes
// into the bag; a duplicate is paid back at its sell price. A purchase is refused before anything is
// paid when the balance is too low, the bag has no free slot or the case cannot draw.
class LootboxController : public Brimlode::Spinvault::Base::CaseController {
public:
    // Adds the type to the content registry.
    static void Register();

    // The sound of a draw.
    static constexpr const char* kSpinSound = "Spin Lootbox";
    // The sound of a paid purchase.
    static constexpr const char* kBuySound = "Buy Lootbox";
    // The sound of a refusal.
    static constexpr const char* kFailSound = "Fail";
    // Seconds the loader shows before a Crystal purchase.
    static constexpr float kLoaderSeconds = 2.0f;

    // Made non-interactable while the strip slides.
    engine::Ref<ButtonWithSound> openButton;
    // The result panel.
    engine::Ref<ClaimPanel> claimPanel;
    // The purchase confirmation popup.
    engine::Ref<OpenClosePopUp> buyPanel;
    // Shown when the balance is too low.
    engine::Ref<OpenClosePopUp> noMoneyPanel;
    // Seconds between the end of the slide and the result panel.
    float delayShowWinDuration = 0.5f;
    // Background dimmer of the idle screen.
    engine::Ref<engine::GameObject> blackBG;
    // The spin button.
    engine::Ref<engine::GameObject> spinBtn;
    // The odds information button.
    engine::Ref<ButtonWithSound> infoBtn;
    // The pointer over the strip.
    engine::Ref<engine::GameObject> pointer;
    // Blocks input during a spin.
    engine::Ref<engine::GameObject> blocker;
    // The strip's focus frame.
    engine::Ref<AnimationOpenClose> focusObj;
    // Template of an entry of the information list (carries a CaseItemBase).
    std::shared_ptr<engine::Template> infoPrefabCase;
    // Parent of the information entries.
    engine::Ref<engine::Transform> infoParent;
    // The tips line.
    engine::Ref<LocalisedTextLabel> tipsText;

    // The spin button: checks the purchase, then buys at once (Lp) or after the internet check and the loader (Crystal).
    void TryBuy();
    // The internet check passed: the loader shows, and after kLoaderSeconds the purchase is made.
    void OnInternetOk();
    // The internet check failed: "Fail" and the spin button returns.
    void OnInternetFail();
    // Checks the purchase again, then draws, pays, grants or refunds and shows the spin layout; false when refused.
    bool Buy();
    // Draws and slides the kept strip, with the spin sound.
    bool OpenCase(bool keepStrip) override;
    // Bound to the strip's start: the open button cannot be pressed.
    void DisableOpenButton();
    // Bound to the strip's end: the open button can be pressed again; the result shows after the delay.
    void OnSpinComplete();
    // Shows the won item on the claim panel over the idle layout.
    void ShowReward();
    // One information entry per item of every group of the case.
    void CreateInfoList();
    // Gives the tips line the case's receiveStarValue.
    void SetTipsInfo();
    // True when the player holds no copy of the item in the bag or the hand.
    static bool IsNewItem(const ItemData& item);
    // Whether the last drawn item was new.
    bool IsNew() const { return isNew_; }
    // The information entries.
    std::vector<Brimlode::Spinvault::CaseItemBase*> InfoEntries() const { return infoPool_.activeItems(); }

protected:
    // Runs when the screen shows: builds the strip once, follows the strip's events, idle layout with the open button usable.
    void OnEnable() override;
    // Runs when the screen hides: stops following, drops a pending purchase and lets the escape lock go.
    void OnDisable() override;

private:
    // True when a draw can be bought now; otherwise refuses as the player sees it and gives the spin button back.
    bool CheckPurchase();
    // The Crystal purchase once the loader has shown for kLoaderSeconds.
    engine::Routine BuyAfterLoader();
    // The result after delayShowWinDuration of real time.
    engine::Routine ShowRewardAfterDelay();
    // Pays the price, then grants a new item or refunds a duplicate.
    void PayAndGrant();
    // Idle layout (true) or spin layout (false).
    void ShowIdleLayout(bool idle);
    // Fills one information entry.
    void FillInfoCard(Brimlode::Spinvault::CaseItemBase* card, const std::shared_ptr<ItemData>& item);
    // The owner of the escape lock of a spin.
    const void* EscapeOwner() const;
    // Lets the escape lock of a spin go.
    void ReleaseEscape();

    // The information entries.
    ComponentPool<Brimlode::Spinvault::CaseItemBase> infoPool_;
    // Whether the last drawn item was new.
    bool isNew_ = false;
    // Set once the strip is built.
    bool built_ = false;
    // The strip's start and end listeners.
    engine::Connection startListener_, completeListener_;
    // The pending Crystal purchase, -1 for none.
    int pendingBuy_ = -1;
    // The pending result, -1 for none.
    int pendingReward_ = -1;
};
