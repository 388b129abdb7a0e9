/*
 * Drives the claim screen and the minigame reward panel inside the gameplay screens and reads back
 * what a player would see. Rewards go in through SetReward or OpenRewardScreen, become currency
 * rows and pooled item tiles, and reach the recorded feed once Claim is called. Reveals, buttons
 * and closing take time, so the tests advance frames with Run before they check them. The panel
 * tests reuse the same setup and add a panel of their own.
 */
#include "game/ui/rewards/ClaimRewardScript.h"

#include "ScreenFixture.h"
#include "engine/content/Assets.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/core/external/ExternalManager.h"
#include "game/data/SavedModel.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/rewards/UIMinigameRewardInfo.h"
#include "support/RewardFakes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// The game's screens with the claim screen, a game manager, the item registry and recorded feed lines.
class ClaimRewardScriptTest : public ScreenFixture {
protected:
    // The recorders join before the screens and managers are made, so nothing is announced
    // unrecorded. If the claim screen is missing, the fatal assertion makes GoogleTest skip the
    // test body, which is why the tests use claim without a null check.
    void SetUp() override
    {
        ScreenFixture::SetUp();
        feedJoin.Join(&notices);
        monstersJoin.Join(&monsters);
        screens = Screens();
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // A DataManager that already lives is kept, since another copy of the template would put
        // two in the scene.
        if (!DataManager::HasInstance()) engine::Assets::LoadTemplate("Managers/DataManager")->Instantiate(nullptr);
        claim = dynamic_cast<ClaimRewardScript*>(UIScreenRegistry::Find(UIScreenKey::ClaimReward));
        ASSERT_NE(claim, nullptr) << "the gameplay screens carry no claim screen";
        Run(0.1f);
    }
    // The feed recorder leaves before the base takes the screens down, so teardown cannot add
    // lines to it.
    void TearDown() override
    {
        feedJoin.Leave();
        ScreenFixture::TearDown();
    }
    // Each shown row as "object:value:amount" (a tile's value is its name id), in reveal order.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> rows;
        for (UIClaimRewardPrefab* row : claim->ShownRows()) {
            // Item and monster tiles carry a string id; currency rows have none and give their
            // plain label text. Three boxes read "Claim Reward Tile:item-box-name:3", while 100 Lp
            // reads "Lp Row:100:" because its amount text is blank.
            const std::string id = row->valueText->StringID();
            rows.push_back(row->name() + ":" + (id.empty() ? row->valueText->label()->text() : id) + ":" + row->amountText->text());
        }
        return rows;
    }
    // The tiles the player sees.
    int ActiveTiles() const
    {
        int active = 0;
        // The bool adds 0 or 1. With activeInHierarchy a tile under an inactive parent counts as
        // hidden too.
        for (UIClaimRewardPrefab* tile : claim->Tiles()) active += tile->gameObject()->activeInHierarchy();
        return active;
    }
    bool Visible(const engine::Ref<AnimationOpenClose>& part) const { return part->gameObject()->activeInHierarchy(); }

    RecordedNotices notices;
    ContentMonsters monsters;
    // Declared after the recorders, so the handles are destroyed before the objects they were
    // joined with.
    Registration<PlayerNotices>::Handle feedJoin;
    Registration<MonsterRegistry>::Handle monstersJoin;
    GameUIScreensManager* screens = nullptr;
    ClaimRewardScript* claim = nullptr;
};

TEST_F(ClaimRewardScriptTest, RowsAndTilesShowWhatWasGranted)
{
    struct Case {
        std::vector<RewardData> rewards;
        std::vector<std::string> rows;
    };
    // Currency rows come before tiles whatever the input order: Lp, box, crystal is shown as
    // crystal, Lp, box. Entries of one currency share a row, so 100 + 2400 Lp gives 2500, written
    // "2.500" with a dot between thousands. A single item leaves its amount blank, 2.5 vases show
    // as 2, and a monster tile takes its name from the middle part of the id.
    const std::vector<Case> cases{
        {{{RewardType::Lp, 100.0f, ""}, {RewardType::Item, 3.0f, "box"}, {RewardType::Crsytal, 5.0f, ""}},
         {"Crystal Row:5:", "Lp Row:100:", "Claim Reward Tile:item-box-name:3"}},
        {{{RewardType::Item, 1.0f, "box"}}, {"Claim Reward Tile:item-box-name:"}},
        {{{RewardType::Lp, 100.0f, ""}}, {"Lp Row:100:"}},
        {{{RewardType::Lp, 100.0f, ""}, {RewardType::Lp, 2400.0f, ""}}, {"Lp Row:2.500:"}},
        {{{RewardType::Monster, 2.0f, "jar|mossback|2"}, {RewardType::Item, 2.5f, "vase"}},
         {"Claim Reward Tile:monster-mossback-name:2", "Claim Reward Tile:item-vase-name:2"}},
    };
    // The same screen serves all cases without a reset, so each SetReward has to replace the rows
    // before it. The third case expects no tile at all, which fails if the box tile of the second
    // stays active.
    for (const Case& c : cases) {
        claim->SetReward(c.rewards, false);
        EXPECT_EQ(Rows(), c.rows);
        const auto tiles =
            std::count_if(c.rows.begin(), c.rows.end(), [](const std::string& row) { return row.starts_with("Claim Reward Tile"); });
        EXPECT_EQ(ActiveTiles(), tiles);
    }
}

TEST_F(ClaimRewardScriptTest, ATileIsColouredByRarityAndRevealedInRealTimeWhilePaused)
{
    // The box is listed first, yet the Lp row is shown first, so the tile is at index 1 below.
    screens->OpenRewardScreen({{RewardType::Item, 1.0f, "jar-sealed"}, {RewardType::Lp, 10.0f, ""}}, {}, true);
    EXPECT_TRUE(Paused());
    // Fatal, because the next line indexes the second row.
    ASSERT_EQ(claim->ShownRows().size(), 2u);
    UIClaimRewardPrefab* tile = claim->ShownRows()[1];
    // The colour list is indexed by the numeric value of ItemRarity, so the two must keep the same
    // order.
    EXPECT_EQ(tile->backgroundImage->color(), claim->_colours[static_cast<int>(ItemRarity::Epic)]);
    EXPECT_FALSE(tile->labelTop->activeSelf());
    EXPECT_EQ(tile->transform()->localScale(), glm::vec3(0.0f)) << "a tile shows before its reveal";
    EXPECT_FALSE(Visible(claim->_buttonClaim));
    // Three seconds cover the reveal of both rows and of the claim button. The game stays paused
    // meanwhile, so a reveal on game time would leave the scales at zero.
    Run(3.0f);
    EXPECT_EQ(tile->transform()->localScale(), glm::vec3(1.0f));
    EXPECT_EQ(claim->_LpPrefab->transform()->localScale(), glm::vec3(1.0f));
    EXPECT_TRUE(Visible(claim->_buttonClaim));
}

// Lp entries are summed into one line, 100 + 50 = 150, while two boxes give two lines. The first
// Claim empties rewardData and releases the flags, so the second adds nothing to the feed.
TEST_F(ClaimRewardScriptTest, ClaimingTwiceAnnouncesOnceWithEachCurrencySummed)
{
    screens->OpenRewardScreen({{RewardType::Lp, 100.0f, ""}, {RewardType::Item, 2.0f, "box"}, {RewardType::Lp, 50.0f, ""}}, {}, false);
    EXPECT_TRUE(Flags()->IsInClaimRewardPanel());
    EXPECT_TRUE(Flags()->IsInUIPanel());
    EXPECT_EQ(screens->currOpenedScreen(), claim);
    // Records whether a screen already held the UI lock at opening; here none did, so the claim
    // has to release it.
    EXPECT_FALSE(claim->isPrevInUIPanel);
    Run(3.0f);
    EXPECT_TRUE(notices.feed.empty()) << "the rewards were announced before the claim";

    claim->Claim();
    claim->Claim();
    const std::string box = "popup-obtain-item/item-box-name/";
    EXPECT_EQ(notices.feed, (std::vector<std::string>{"Lp150//", box, box}));
    EXPECT_TRUE(claim->rewardData.empty());
    EXPECT_FALSE(Flags()->IsInClaimRewardPanel());
    EXPECT_FALSE(Flags()->IsInUIPanel());
    EXPECT_FALSE(Paused());
    EXPECT_EQ(screens->currOpenedScreen(), nullptr);
    // The manager forgets the screen at once, but its object goes inactive only after the closing
    // has had time to run.
    Run(1.0f);
    EXPECT_FALSE(claim->gameObject()->activeSelf());
}

// The claim screen opens over the inventory and remembers that the UI lock was already held.
// Claiming then gives back only its own flag: the lock and the pause belong to the inventory,
// which becomes the current screen again.
TEST_F(ClaimRewardScriptTest, OverAnOpenScreenTheClaimLeavesThatScreensLocks)
{
    FakeScreen* inventory = MakeScreen("Inventory", UIScreenKey::Inventory);
    screens->OpenInventoryScreen();
    screens->OpenRewardScreen({{RewardType::Crsytal, 3.0f, ""}}, {}, false);
    EXPECT_TRUE(claim->isPrevInUIPanel);
    EXPECT_EQ(screens->currOpenedScreen(), claim);
    screens->OnMenuPressed();
    EXPECT_EQ(screens->currOpenedScreen(), claim) << "escape closed the claim screen";

    claim->Claim();
    EXPECT_EQ(screens->currOpenedScreen(), inventory);
    EXPECT_TRUE(Flags()->IsInUIPanel());
    EXPECT_TRUE(Paused());
    EXPECT_FALSE(Flags()->IsInClaimRewardPanel());
    EXPECT_EQ(notices.feed, (std::vector<std::string>{"3 Crystal//"}));
}

// Either condition alone keeps the ads button hidden, while the claim button appears in each case.
TEST_F(ClaimRewardScriptTest, TheAdsButtonNeedsAReadyAdvertisementAndBonusRewards)
{
    struct Case {
        bool ready;
        std::vector<RewardData> bonus;
        bool shown;
    };
    const std::vector<Case> cases{
        {false, {{RewardType::Lp, 20.0f, ""}}, false},
        {true, {}, false},
        {true, {{RewardType::Lp, 20.0f, ""}}, true},
    };
    for (const Case& c : cases) {
        // Set before the screen opens, so the advertisement state is in place for the whole
        // reveal.
        ExternalManager::Instance()->adsListener.moneyRewardReady = c.ready;
        screens->OpenRewardScreen({{RewardType::Lp, 10.0f, ""}}, c.bonus, false);
        Run(3.0f);
        EXPECT_EQ(Visible(claim->_buttonAds), c.shown) << "ready " << c.ready << ", " << c.bonus.size() << " bonus rewards";
        EXPECT_TRUE(Visible(claim->_buttonClaim));
        // Claiming and waiting a second lets the screen close fully before the next case opens it
        // again.
        claim->Claim();
        Run(1.0f);
    }
}

// Bonus rewards take rows of their own instead of adding to the first ones: 20 + 5 Lp shows as 25
// beside the earlier 10. The bonus box gets neither a row nor a feed line, so the feed names a box
// once.
TEST_F(ClaimRewardScriptTest, BonusRowsFollowTheRewardsAndAreAnnouncedOnClaim)
{
    screens->OpenRewardScreen({{RewardType::Lp, 10.0f, ""}, {RewardType::Item, 1.0f, "box"}}, {}, false);
    Run(3.0f);
    claim->SetRewardedAds(
        {{RewardType::Lp, 20.0f, ""}, {RewardType::Item, 1.0f, "box"}, {RewardType::Crsytal, 4.0f, ""}, {RewardType::Lp, 5.0f, ""}});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Crystal Bonus Row:4:", "Lp Bonus Row:25:"}));
    // The bonus rows are the last children of the list, crystal before Lp, which places them below
    // the rewards already shown.
    engine::Transform* list = claim->_LpAdsPrefab->transform()->parent();
    EXPECT_EQ(list->GetChild(list->childCount() - 1), claim->_LpAdsPrefab->transform());
    EXPECT_EQ(list->GetChild(list->childCount() - 2), claim->_CrystalAdsPrefab->transform());
    Run(2.0f);
    EXPECT_EQ(claim->_CrystalAdsPrefab->transform()->localScale(), glm::vec3(1.0f));
    claim->Claim();
    // The first rewards are announced before the bonus, and the bonus lists Lp before crystal, the
    // reverse of its row order.
    EXPECT_EQ(notices.feed, (std::vector<std::string>{"Lp10//", "popup-obtain-item/item-box-name/", "Lp25//", "4 Crystal//"}));
}

// The pool goes from 2 to 5 tiles and stays at 5 when one reward is set; the four spare tiles are
// only hidden. Tiles() therefore gives the pool size and not the number on show.
TEST_F(ClaimRewardScriptTest, TheTilePoolGrowsPastItsFirstSizeAndHidesTheSurplus)
{
    const RewardData box{RewardType::Item, 1.0f, "box"};
    claim->SetReward({box, box}, false);
    EXPECT_EQ(claim->Tiles().size(), 2u);
    claim->SetReward({box, box, box, box, box}, false);
    EXPECT_EQ(claim->Tiles().size(), 5u);
    EXPECT_EQ(ActiveTiles(), 5);
    EXPECT_EQ(claim->ShownRows().size(), 5u);
    claim->SetReward({box}, false);
    EXPECT_EQ(claim->Tiles().size(), 5u) << "tiles are kept, not made again";
    EXPECT_EQ(ActiveTiles(), 1);
}

// The minigame reward panel from the game's icon template on its own object.
class MinigameRewardPanelTest : public ClaimRewardScriptTest {
protected:
    // The object stays inactive until its fields are set, so the panel wakes with its list root,
    // icon template and animation in place.
    UIMinigameRewardInfo* MakePanel()
    {
        engine::GameObject* object = MakeInactive("Minigame Rewards");
        auto* panel = object->AddComponent<UIMinigameRewardInfo>();
        panel->rewardListRoot = object->transform();
        panel->rewardIconPrefab = engine::Assets::LoadTemplate("UI/Reward Icon");
        panel->anim = object->AddComponent<AnimationOpenClose>();
        object->SetActive(true);
        return panel;
    }
    static int Shown(const UIMinigameRewardInfo* panel)
    {
        int shown = 0;
        // An icon counts only when it is both active and filled, so a visible but empty icon adds
        // 0.
        for (RewardIconPrefab* icon : panel->Icons()) shown += icon->gameObject()->activeSelf() && icon->isSetted();
        return shown;
    }
};

// The panel has to exist before the load that fills it. Loading twice must still leave 20 icons,
// not 40.
TEST_F(MinigameRewardPanelTest, TheScreensLoadMakesExactlyTwentyHiddenIcons)
{
    UIMinigameRewardInfo* panel = MakePanel();
    screens->LoadFrom(SavedModel{});
    screens->LoadFrom(SavedModel{});
    ASSERT_EQ(panel->Icons().size(), 20u);
    for (RewardIconPrefab* icon : panel->Icons()) EXPECT_FALSE(icon->gameObject()->activeSelf());
}

// Opening with an empty list still shows the panel. Duplicates are not merged: box, vase, box
// takes the first three free icons in that order, so the vase is at index 1 and the fourth icon
// stays free.
TEST_F(MinigameRewardPanelTest, OpeningShowsOneFreeIconPerItemAndClosingFreesThem)
{
    UIMinigameRewardInfo* panel = MakePanel();
    panel->Initialize();
    panel->AnimOpen({});
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    EXPECT_EQ(Shown(panel), 0);

    const auto box = DataManager::Instance()->GetBuildItemData("box");
    const auto vase = DataManager::Instance()->GetBuildItemData("vase");
    panel->AnimOpen({box, vase, box});
    EXPECT_EQ(Shown(panel), 3);
    const auto icons = panel->Icons();
    EXPECT_TRUE(icons[0]->isSetted() && icons[1]->isSetted() && icons[2]->isSetted() && !icons[3]->isSetted());
    EXPECT_EQ(icons[1]->itemIcon->sprite().path(), vase->ItemSprite().path());

    panel->AnimClose();
    Run(1.0f);
    // Both flags have to be false, since an icon that is hidden but still set would not be free
    // for the next opening.
    for (RewardIconPrefab* icon : panel->Icons()) EXPECT_FALSE(icon->gameObject()->activeSelf() || icon->isSetted());
}

} // namespace
