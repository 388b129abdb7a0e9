/*
 * Plays lootbox purchases in a loaded town, from opening a case's screen to claiming the result,
 * and checks money, bag, saved record, notices and screen state along the way. TryBuy settles an
 * Lp purchase at once: it pays, draws and grants the item before the strip starts to slide, so the
 * animation just shows a result that already exists. A Crystal purchase first waits for a loader
 * and a connection check, and looks at the balance again before paying. The tests move time on
 * with Run, so the order of waits matters: slide, then delay, then claim panel.
 */
#include "../../engine/core/LogCapture.h"
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DataManager.h"
#include "game/core/GameInputManager.h"
#include "game/core/GameManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/core/save/PlayerRecordCodec.h"
#include "game/data/BuildItem.h"
#include "game/data/CaseConfig.h"
#include "game/interface/PlayerNotices.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/museum/achievements/AchievementManager.h"
#include "game/museum/lootbox/CaseItemBase.h"
#include "game/museum/lootbox/CaseOpeningVisualController.h"
#include "game/museum/lootbox/ClaimPanel.h"
#include "game/museum/lootbox/LootboxController.h"
#include "game/ui/localisation/LanguageLibraryManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/screens/UIScreenRegistry.h"
#include "game/ui/widgets/ButtonWithSound.h"
#include "support/LocalHttpServer.h"
#include "support/TownScene.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Brimlode::Spinvault::CaseConfig;
using Brimlode::Spinvault::CaseItemBase;
using Brimlode::Spinvault::CaseOpeningVisualController;

// The banners and notice windows the player is shown.
class Notices : public PlayerNotices {
public:
    void AddFeedLine(const std::string&, const std::string&, const std::string&, bool, NotifyIconType, const engine::Sprite&) override {}
    void AddBanner(const std::string& textID, const std::string&, bool, const engine::Sprite&, float) override
    {
        banners.push_back(textID);
    }
    void ShowNoticeWindow(const std::string& textID) override { windows.push_back(textID); }
    std::vector<std::string> banners, windows;
};

// The town with its two lootbox screens, 1000 Lp, 100 Crystal and an empty bag and hand.
class LootboxTest : public TownScene {
protected:
    void SetUp() override
    {
        LoadTown(1.0f);
        game->SetMoneyLp(1000.0f);
        game->SetMoneyCrsytal(100.0f);
        join.Join(&notices);
    }
    static engine::GameObject* Screen(const char* kind)
    {
        auto* screen = dynamic_cast<OpenClosePopUp*>(UIScreenRegistry::Find(std::string("Lootbox ") + kind));
        return screen ? screen->gameObject() : nullptr;
    }
    // Opens the screen of the case (its stand's key) and returns its controller.
    static LootboxController* Open(const char* kind)
    {
        EXPECT_TRUE(GameUIScreensManager::Instance()->Open(std::string("Lootbox ") + kind));
        Run(0.3f);
        engine::GameObject* screen = Screen(kind);
        return screen ? screen->GetComponentInChildren<LootboxController>(true) : nullptr;
    }
    static std::shared_ptr<BuildSystem::BuildItem> Item(const std::string& id) { return DataManager::Instance()->GetBuildItemData(id); }
    int Count(const std::string& itemID)
    {
        int count = 0;
        inventory->HasItem(itemID, count);
        return count;
    }
    static bool EscapeHeld() { return GameInputManager::Instance()->IsEscapeDisabled(); }
    static bool Shown(const engine::Ref<engine::GameObject>& object) { return object && object->activeSelf(); }
    static bool Shown(const engine::Component* part) { return part && part->gameObject()->activeSelf(); }
    // Decodes the record text stored in the preferences, so a test sees what was written and not
    // just what the managers hold in memory.
    static PlayerData_Storage Saved()
    {
        PlayerData_Storage record;
        std::string error;
        EXPECT_TRUE(PlayerRecordCodec::Read(engine::Preferences::GetString(OfflineDataManager::kRecordKey), record, error)) << error;
        return record;
    }
    static int Progress(const std::string& achievementID)
    {
        const SaveAchievementData* data = AchievementManager::Instance()->GetSaveData(achievementID);
        // -1 stands for no saved data, which keeps it apart from an achievement that exists with
        // progress 0.
        return data ? data->progress : -1;
    }
    // Puts one of every item of the case's groups into the bag.
    void OwnEveryItem(const CaseConfig& config)
    {
        int slot = 0;
        for (const auto& group : config.probabilityGroups)
            for (const auto& item : group.items) inventory->AddItemToSlot(Item(item->ItemID()), slot++, std::string());
    }

    Notices notices;
    Registration<PlayerNotices>::Handle join;
};

TEST_F(LootboxTest, AnLpSpinSlidesToTheDrawnCardAndPutsTheNewItemInTheBag)
{
    engine::Random::InitState(3);
    LootboxController* lootbox = Open("Lp");
    ASSERT_NE(lootbox, nullptr);
    CaseOpeningVisualController* strip = lootbox->Strip();
    EXPECT_TRUE(Shown(lootbox->spinBtn));
    EXPECT_FALSE(Shown(lootbox->pointer));

    lootbox->TryBuy();
    const std::shared_ptr<ItemData> won = lootbox->WonItem();
    ASSERT_TRUE(won);
    EXPECT_TRUE(lootbox->IsNew());
    // Paid and granted at once, and saved with the bag.
    EXPECT_FLOAT_EQ(game->moneyLp(), 700.0f);
    EXPECT_EQ(Count(won->ItemID()), 1);
    // The stored record must already hold 1000 - 300 = 700, so ending the game during the slide
    // would lose neither the payment nor the item.
    EXPECT_EQ(Saved().money, 700.0f);
    ASSERT_FALSE(Saved().globalBagItemsList.empty());
    EXPECT_EQ(Saved().globalBagItemsList[0].ItemID, won->ItemID());
    EXPECT_TRUE(EscapeHeld());
    EXPECT_TRUE(Shown(lootbox->blocker));
    EXPECT_TRUE(Shown(lootbox->pointer));
    EXPECT_FALSE(Shown(lootbox->spinBtn));
    EXPECT_FALSE(lootbox->openButton->interactable());

    Run(strip->animationDuration + 0.1f);
    // The pointer stops on the won card, at least the padding inside its edges.
    EXPECT_EQ(strip->CardAtPointer(), strip->CardOf(won.get()));
    EXPECT_EQ(strip->Cards()[static_cast<std::size_t>(strip->CardAtPointer())]->gameObject()->name(), "Card " + won->ItemID());
    // StartX has the card with index SideCount under the pointer, and moving on by one card shifts
    // the strip one pitch to the left. With a pitch of 200 and 4 side cards, card 10 is centred at
    // StartX - 1200.
    const float centre = strip->StartX() - strip->Pitch() * static_cast<float>(strip->CardOf(won.get()) - strip->SideCount());
    // The landing spot may be off centre by up to half a card of 200 less the landing padding; the
    // extra 0.01 covers float rounding.
    EXPECT_LE(std::abs(strip->innerStrip->anchoredPosition().x - centre), 200.0f / 2 - strip->maxLandingPadding + 0.01f);
    EXPECT_TRUE(lootbox->openButton->interactable());

    Run(lootbox->delayShowWinDuration + 0.2f);
    ClaimPanel* claim = lootbox->claimPanel.get();
    EXPECT_TRUE(Shown(claim));
    EXPECT_EQ(claim->itemNameText->plainText(), LanguageLibraryManager::GetText(won->ItemNameID()));
    EXPECT_FALSE(Shown(claim->duplicateText.get()));
    EXPECT_TRUE(Shown(lootbox->spinBtn));
    EXPECT_FALSE(Shown(lootbox->blocker));
    // Escape is held until the result is claimed.
    EXPECT_TRUE(EscapeHeld());
    claim->ClaimItem();
    EXPECT_FALSE(EscapeHeld());
}

TEST_F(LootboxTest, ADuplicateIsPaidBackAtItsSellPriceAndNotAddedAgain)
{
    LootboxController* lootbox = Open("Lp");
    ASSERT_NE(lootbox, nullptr);
    // With everything in the case already owned, whichever item is drawn is a duplicate, so no
    // seed is needed.
    OwnEveryItem(*lootbox->caseConfig);
    // Three spins at 300 fit into the starting 1000 even if the sell prices were 0: the balance
    // before them would be 1000, 700 and 400.
    for (int spin = 0; spin < 3; ++spin) {
        const float before = game->moneyLp();
        lootbox->TryBuy();
        const std::shared_ptr<ItemData> won = lootbox->WonItem();
        ASSERT_TRUE(won);
        EXPECT_FALSE(lootbox->IsNew());
        const float sell = won->GetItemPrice().SellPrice();
        // The price is taken and the sell price paid back within TryBuy. A sell price of 50 would
        // turn 1000 into 750.
        EXPECT_FLOAT_EQ(game->moneyLp(), before - 300.0f + sell) << won->ItemID();
        EXPECT_EQ(Count(won->ItemID()), 1) << won->ItemID();
        Run(lootbox->Strip()->animationDuration + lootbox->delayShowWinDuration + 0.3f);
        ClaimPanel* claim = lootbox->claimPanel.get();
        EXPECT_EQ(claim->itemNameText->plainText(),
                  LanguageLibraryManager::GetText("lootbox_reward_duplicate") + " " + LanguageLibraryManager::GetText(won->ItemNameID()));
        EXPECT_TRUE(Shown(claim->duplicateText.get()));
        EXPECT_EQ(claim->duplicateText->text(), std::to_string(static_cast<int>(sell)));
        EXPECT_EQ(claim->_duplicateCurrency->sprite(), game->GetSpriteCurrency(CurrencyType::Lp));
        EXPECT_FALSE(Shown(claim->animationEffect));
        claim->ClaimItem();
        claim->CloseMenu();
        Run(0.5f);
    }
    // Every purchase counts towards each lootbox achievement (the first stops at its goal of one).
    EXPECT_EQ(Progress("achievement-lootbox-1"), 1);
    EXPECT_EQ(Progress("achievement-lootbox-2"), 3);
    EXPECT_EQ(Progress("achievement-lootbox-3"), 3);
}

TEST_F(LootboxTest, APurchaseThatCannotBeMadeIsRefusedBeforeAnythingIsPaid)
{
    struct Case {
        const char* what;
        // Runs after the screen has opened, so the obstacle is met by TryBuy itself and not while
        // the screen is set up.
        std::function<void(LootboxController&)> prepare;
        bool noMoneyPanel;
        const char* banner;
    };
    const Case cases[] = {
        {"a full bag",
         [this](LootboxController&) {
             // CheckAnyInventorySlotEmpty puts the next free slot into its argument, so the loop
             // fills gap after gap and ends when none is left.
             for (int slot = 0; inventory->CheckAnyInventorySlotEmpty(slot);) inventory->AddItemToSlot(Item("box"), slot, std::string());
         },
         false, "popup-inventory-full"},
        {"too little money", [this](LootboxController&) { game->SetMoneyLp(299.0f); }, true, nullptr},
        {"a case that cannot draw",
         [](LootboxController& lootbox) {
             // The groups are cleared in a copy, so the config object the controller was given
             // stays as it was.
             auto empty = std::make_shared<CaseConfig>(*lootbox.caseConfig);
             empty->probabilityGroups.clear();
             empty->BuildItemList();
             lootbox.caseConfig = empty;
         },
         false, nullptr},
    };
    for (const Case& c : cases) {
        // Each case gets a newly loaded town with 1000 Lp, so a full bag or a short balance does
        // not carry over into the next case.
        SetUp();
        LootboxController* lootbox = Open("Lp");
        ASSERT_NE(lootbox, nullptr) << c.what;
        c.prepare(*lootbox);
        const float before = game->moneyLp();
        const int boxes = Count("box");
        lootbox->TryBuy();
        Run(0.2f);
        EXPECT_FLOAT_EQ(game->moneyLp(), before) << c.what;
        EXPECT_EQ(Count("box"), boxes) << c.what;
        EXPECT_EQ(lootbox->WonItem(), nullptr) << c.what;
        EXPECT_FALSE(EscapeHeld()) << c.what;
        EXPECT_TRUE(Shown(lootbox->spinBtn)) << c.what;
        EXPECT_EQ(Shown(lootbox->noMoneyPanel.get()), c.noMoneyPanel) << c.what;
        EXPECT_EQ(notices.banners, c.banner ? std::vector<std::string>{c.banner} : std::vector<std::string>{}) << c.what;
        TearDown();
        notices.banners.clear();
    }
}

TEST_F(LootboxTest, ACrystalSpinIsPaidOnlyOnlineAfterTheLoaderWithTheBalanceCheckedAgain)
{
    support::LocalHttpServer server;
    OfflineDataManager::Instance()->connectivityCheckUrl = server.Url();
    LootboxController* lootbox = Open("Crystal");
    ASSERT_NE(lootbox, nullptr);
    lootbox->TryBuy();
    EXPECT_FLOAT_EQ(game->moneyCrsytal(), 100.0f);
    EXPECT_EQ(lootbox->WonItem(), nullptr);
    // At 1.5 s the loader is still running and nothing is paid; 0.7 s later, at 2.2 s, the price
    // of 20 has been taken and 100 has become 80.
    Run(1.5f);
    EXPECT_FLOAT_EQ(game->moneyCrsytal(), 100.0f);
    Run(0.7f);
    ASSERT_TRUE(lootbox->WonItem());
    EXPECT_FLOAT_EQ(game->moneyCrsytal(), 80.0f);
    EXPECT_EQ(Saved().moneyMp, 80.0f);
    EXPECT_EQ(Count(lootbox->WonItem()->ItemID()), 1);
    Run(5.0f);
    lootbox->claimPanel->ClaimItem();

    // The balance falls below the price while the loader shows: nothing is paid.
    const std::shared_ptr<ItemData> first = lootbox->WonItem();
    // The balance of 80 is enough when the button is pressed, so the loader starts. The drop to
    // 10, below the price of 20, comes after that and can be caught only by the second check.
    lootbox->TryBuy();
    game->SetMoneyCrsytal(10.0f);
    Run(2.2f);
    EXPECT_FLOAT_EQ(game->moneyCrsytal(), 10.0f);
    EXPECT_EQ(lootbox->WonItem(), first);
    EXPECT_TRUE(Shown(lootbox->noMoneyPanel.get()));
    EXPECT_FALSE(EscapeHeld());
    EXPECT_TRUE(Shown(lootbox->spinBtn));
}

TEST_F(LootboxTest, ACrystalSpinWithoutAConnectionTellsThePlayerAndPaysNothing)
{
    std::string closed;
    {
        // The server ends with this block while its URL lives on, which gives an address where
        // nothing listens.
        support::LocalHttpServer gone;
        closed = gone.Url();
    }
    OfflineDataManager::Instance()->connectivityCheckUrl = closed;
    LootboxController* lootbox = Open("Crystal");
    ASSERT_NE(lootbox, nullptr);
    lootbox->TryBuy();
    // The wait is longer than the 2.2 s after which a purchase would have been paid, so the
    // unchanged balance means a refusal and not a pending purchase.
    Run(2.5f);
    EXPECT_FLOAT_EQ(game->moneyCrsytal(), 100.0f);
    EXPECT_EQ(lootbox->WonItem(), nullptr);
    EXPECT_EQ(notices.windows, std::vector<std::string>{"no_internet_notice"});
    EXPECT_TRUE(Shown(lootbox->spinBtn));
    EXPECT_FALSE(EscapeHeld());
}

TEST_F(LootboxTest, ClosingTheScreenMidSpinLetsEscapeGoAndLeavesItReadyToSpin)
{
    LootboxController* lootbox = Open("Lp");
    ASSERT_NE(lootbox, nullptr);
    lootbox->TryBuy();
    EXPECT_TRUE(EscapeHeld());
    // The spin is still sliding here, so closing has to undo what the end of the spin and the
    // claim would otherwise undo: the escape lock, the locked button and the blocker.
    GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
    Run(0.5f);
    EXPECT_FALSE(Screen("Lp")->activeSelf());
    EXPECT_FALSE(EscapeHeld());
    // Opened again after the slide would have ended, it can be spun.
    Run(5.0f);
    Open("Lp");
    EXPECT_TRUE(lootbox->openButton->interactable());
    EXPECT_TRUE(Shown(lootbox->spinBtn));
    EXPECT_FALSE(Shown(lootbox->blocker));
}

TEST_F(LootboxTest, TheStripIsSizedToItsWindowAndRepeatedSpinsStartFromRest)
{
    LootboxController* lootbox = Open("Lp");
    ASSERT_NE(lootbox, nullptr);
    CaseOpeningVisualController* strip = lootbox->Strip();
    // Round sizes make the layout easy to follow: a card of 180 and a gap of 20 give a pitch of
    // 200, so the window of 1000 is five cards wide.
    strip->outerStrip->SetSizeDelta({1000.0f, 270.0f});
    auto* grid = strip->innerStrip->gameObject()->GetComponent<engine::GridLayoutGroup>();
    grid->SetCellSize({180.0f, 250.0f});
    grid->SetSpacing({20.0f, 0.0f});
    auto config = std::make_shared<CaseConfig>();
    Brimlode::Spinvault::Probability::ProbabilityGroup group;
    group.probability = 1;
    for (int i = 0; i < 12; ++i) {
        auto item = std::make_shared<BuildSystem::BuildItem>();
        item->SetItemID("item-" + std::to_string(i));
        group.items.push_back(item);
    }
    config->probabilityGroups = {group};
    // The fillers repeat the case's first three items, so item-0 is also on seven filler cards.
    // CardOf must still name the card the strip stops on.
    for (int i = 0; i < 20; ++i) config->fillerItems.push_back(group.items[static_cast<std::size_t>(i % 3)]);
    lootbox->caseConfig = config;
    lootbox->SetUpCase();
    EXPECT_EQ(strip->SideCount(), 4);
    EXPECT_FLOAT_EQ(strip->innerStrip->sizeDelta().x, 8000.0f);
    // 20 fillers, 4 side cards at each end and the 12 items make 40 cards, and 40 times the pitch
    // of 200 is the strip width of 8000.
    EXPECT_EQ(strip->Cards().size(), 20u + 8u + 12u);
    // Half the strip less half a card puts card 0 at the pointer, and 4 side cards of 200 more
    // bring it to 4000 - 90 - 800 = 3110.
    EXPECT_FLOAT_EQ(strip->StartX(), 4000.0f - 90.0f - 800.0f);

    for (int spin = 0; spin < 2; ++spin) {
        // The base class's OpenCase is named in full, so an override is not called and the spin
        // runs without going through TryBuy and its payment.
        ASSERT_TRUE(lootbox->Brimlode::Spinvault::Base::CaseController::OpenCase(true));
        // On the second spin the strip still stands where the first one ended, so this shows that
        // it is put back first.
        EXPECT_FLOAT_EQ(strip->innerStrip->anchoredPosition().x, strip->StartX()) << spin;
        const float centre = strip->StartX() - 200.0f * static_cast<float>(strip->CardOf(lootbox->WonItem().get()) - 4);
        // Half a card of 180 is 90, and the target must stay 1 inside that. For card 10 the centre
        // is 3110 - 200 * 6 = 1910, so the target lies between 1821 and 1999.
        EXPECT_LE(std::abs(strip->TargetX() - centre), 89.0f + 0.01f) << spin;
        Run(strip->animationDuration + 0.1f);
        EXPECT_EQ(strip->CardAtPointer(), strip->CardOf(lootbox->WonItem().get())) << spin;
    }
    EXPECT_EQ(strip->Cards().size(), 40u);

    // Without fillers the side cards show the case's own items; nothing indexes an empty list.
    config->fillerItems.clear();
    lootbox->SetUpCase();
    EXPECT_EQ(strip->Cards().size(), 4u + 12u + 4u);
    ASSERT_TRUE(lootbox->Brimlode::Spinvault::Base::CaseController::OpenCase(true));
    Run(strip->animationDuration + 0.1f);
    EXPECT_EQ(strip->CardAtPointer(), strip->CardOf(lootbox->WonItem().get()));
}

TEST_F(LootboxTest, TheResultShowsItsRarityWithItsSoundAndTheEffectOnlyForEpicAndLegendary)
{
    LootboxController* lootbox = Open("Lp");
    ASSERT_NE(lootbox, nullptr);
    ClaimPanel* claim = lootbox->claimPanel.get();
    struct Case {
        ItemRarity rarity;
        const char* clip;
        bool effect;
    };
    const Case cases[] = {{ItemRarity::Common, "LootboxCommon", false},
                          {ItemRarity::Uncommon, "LootboxCommon", false},
                          {ItemRarity::Rare, "LootboxRare", false},
                          {ItemRarity::Epic, "LootboxRare", true},
                          {ItemRarity::Legendary, "LootboxLegendary", true}};
    for (const Case& c : cases) {
        auto item = std::make_shared<BuildSystem::BuildItem>(*Item("vase"));
        item->SetItemRarity(c.rarity);
        // A new capture for each rarity sees just this panel's sound. Common and Uncommon share a
        // clip, so a capture kept across cases would let the first one's line pass for the second.
        LogCapture log(engine::Log::Level::Debug);
        claim->Setup(item, true);
        Run(0.05f);
        const auto lines = log.lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.find(std::string("plays '") + c.clip + "'") != std::string::npos;
        })) << static_cast<int>(c.rarity);
        EXPECT_EQ(Shown(claim->animationEffect), c.effect) << static_cast<int>(c.rarity);
        EXPECT_EQ(claim->itemNameText->color(), claim->_colors[static_cast<std::size_t>(c.rarity)]);
        // Shown as a duplicate, the same item loses both marks of its rarity: no effect even for
        // Legendary, and the first colour.
        claim->Setup(item, false);
        EXPECT_FALSE(Shown(claim->animationEffect));
        EXPECT_EQ(claim->itemNameText->color(), claim->_colors[0]);
    }
}

TEST_F(LootboxTest, TheOddsListShowsEveryItemOfTheCaseAndTheTipsItsStarValue)
{
    LootboxController* lootbox = Open("Crystal");
    ASSERT_NE(lootbox, nullptr);
    std::vector<std::string> listed, expected;
    // The expected list runs group by group and item by item, so the comparison checks the order
    // of the entries too, not just their presence.
    for (CaseItemBase* entry : lootbox->InfoEntries()) listed.push_back(entry->gameObject()->name());
    for (const auto& group : lootbox->caseConfig->probabilityGroups)
        for (const auto& item : group.items) expected.push_back(item->ItemID());
    EXPECT_EQ(listed, expected);
    CaseItemBase* first = lootbox->InfoEntries().front();
    EXPECT_EQ(first->itemRarity->sprite(),
              lootbox->Strip()->RaritySprite(static_cast<int>(lootbox->caseConfig->probabilityGroups[0].items[0]->GetItemRarity())));
    EXPECT_NE(lootbox->tipsText->label()->text().find("2 star"), std::string::npos) << lootbox->tipsText->label()->text();
}

} // namespace
