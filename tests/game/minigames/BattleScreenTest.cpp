#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/data/CurrencyType.h"
#include "game/data/MonsterDataItem.h"
#include "game/interface/PlayerNotices.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/minigames/battle/BattleSystemManager.h"
#include "game/minigames/battle/ui/UIBattleCupSelectionTile.h"
#include "game/minigames/battle/ui/UIBattleLevelTile.h"
#include "game/minigames/battle/ui/UIBattleMonster.h"
#include "game/minigames/battle/ui/UIBattleMonsterSelectionTile.h"
#include "game/museum/monsters/MonsterManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/widgets/ButtonWithSound.h"
#include "support/TownScene.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Records the feed lines and banners the player is shown.
class Notices : public PlayerNotices {
public:
    void AddFeedLine(const std::string& text, const std::string&, const std::string&, bool, NotifyIconType, const engine::Sprite&) override
    {
        lines.push_back(text);
    }
    void AddBanner(const std::string& textID, const std::string&, bool, const engine::Sprite&, float duration) override
    {
        banners.push_back(textID + " " + std::to_string(static_cast<int>(duration)));
    }
    std::vector<std::string> lines;
    std::vector<std::string> banners;
};

// The town with its battle screen, the scene's battle component given cups of the game's monsters
// (price 100 Lp) and an empty bag and hand.
class BattleScreenTest : public TownScene {
protected:
    void SetUp() override
    {
        LoadTown(1.5f);
        battles = BattleSystemManager::Instance();
        screen = engine::Object::FindObjectOfType<UIBattleMonster>(true);
        ASSERT_TRUE(battles && screen);
        MonsterManager::Instance()->Initialize();
        battles->playPrice = 100.0f;
        battles->battleCups = {Cup("cup-test-four", 4), Cup("cup-test-one", 1)};
        game->SetMoneyLp(500.0f);
        join.Join(&notices);
    }
    static std::shared_ptr<MonsterDataItem> Monster(const std::string& id) { return MonsterManager::Instance()->GetMonsterData(id); }
    // A cup of the levels, each of three tier-1 enemies, none won.
    static MonsterBattleCup Cup(const std::string& id, int levels)
    {
        MonsterBattleCup cup;
        cup.battleCupNameStringID = id;
        cup.monsterTierRange = {1.0f, 3.0f};
        for (int i = 0; i < levels; ++i)
            cup.levels.push_back({{{Monster("emberling"), 1}, {Monster("frostfin"), 2}, {Monster("mossback"), 3}}, false});
        return cup;
    }
    void Jar(InventoryType side, int slot, const std::string& properties)
    {
        inventory->AddItemToSlot(DataManager::Instance()->GetBuildItemData("jar"), slot, properties, side);
    }
    void OpenScreen()
    {
        GameUIScreensManager::Instance()->OpenBattleMonsterScreen();
        Run(0.5f);
    }
    void OpenLevels(const std::string& cup = "cup-test-four")
    {
        OpenScreen();
        screen->OpenLevelSelectScreen(cup);
        Run(0.5f);
    }
    std::vector<UIBattleMonsterSelectionTile*> Offered() const
    {
        return UIBattleMonster::ShownTiles(screen->monsterSelectionInventoryParent.get());
    }
    std::vector<UIBattleMonsterSelectionTile*> Picked() const { return UIBattleMonster::ShownTiles(screen->monsterSelectedParent.get()); }
    // The monster IDs and tiers of the tiles, as "emberling|2".
    static std::vector<std::string> Names(const std::vector<UIBattleMonsterSelectionTile*>& tiles)
    {
        std::vector<std::string> names;
        for (const UIBattleMonsterSelectionTile* tile : tiles) names.push_back(tile->monsterCaptured.ToItemProperties());
        return names;
    }
    // Clicks the button of the offered or picked tile of the monster.
    static void Click(const std::vector<UIBattleMonsterSelectionTile*>& tiles, const std::string& properties)
    {
        for (UIBattleMonsterSelectionTile* tile : tiles)
            if (tile->monsterCaptured.ToItemProperties() == properties) {
                EXPECT_TRUE(tile->btn->Press()) << properties;
                return;
            }
        ADD_FAILURE() << "no tile of " << properties;
    }
    bool PlayEnabled() const { return screen->playBtn->interactable(); }
    bool LevelScreenOpen() const { return screen->levelSelectScreen->gameObject()->activeSelf(); }

    BattleSystemManager* battles = nullptr;
    UIBattleMonster* screen = nullptr;
    Notices notices;
    Registration<PlayerNotices>::Handle join;
};

TEST_F(BattleScreenTest, WithoutJarsTheScreenSaysSoAndPlayStaysDisabled)
{
    Jar(InventoryType::GlobalBag, 0, "");
    Jar(InventoryType::GlobalBag, 1, "emberling");
    OpenLevels();
    EXPECT_TRUE(LevelScreenOpen());
    EXPECT_TRUE(Offered().empty());
    EXPECT_TRUE(screen->noMonsterInInventoryText->activeSelf());
    EXPECT_FALSE(PlayEnabled());
    EXPECT_EQ(screen->playBtnPriceTxt->text(), "Lp100");
    screen->OnClickPlayBtn();
    Run(2.0f);
    EXPECT_FLOAT_EQ(game->moneyLp(), 500.0f);
    EXPECT_EQ(battles->battleState, BattleState::Idle);
}

TEST_F(BattleScreenTest, BagJarsComeBeforeHandJarsAndBrokenJarsAreLeftOut)
{
    Jar(InventoryType::Hand, 0, "frostfin|2");
    Jar(InventoryType::GlobalBag, 3, "mossback|1");
    Jar(InventoryType::GlobalBag, 1, "emberling|4");
    Jar(InventoryType::GlobalBag, 2, "emberling|x");
    Jar(InventoryType::GlobalBag, 4, "nosuchmonster|2");
    Jar(InventoryType::Hand, 2, "shadewisp|5|extra");
    OpenLevels();
    EXPECT_EQ(Names(Offered()), (std::vector<std::string>{"emberling|4", "mossback|1", "frostfin|2", "shadewisp|5"}));
    EXPECT_FALSE(screen->noMonsterInInventoryText->activeSelf());
    const UIBattleMonsterSelectionTile* first = Offered().front();
    EXPECT_EQ(first->tierText->text(), "IV");
    EXPECT_EQ(first->monsterData(), Monster("emberling"));
    EXPECT_EQ(first->monsterImg->sprite(), Monster("emberling")->ItemSprite());
    EXPECT_EQ(first->elementImg->sprite(), screen->GetElementSprite(MonsterElement::Fire));
    EXPECT_FALSE(first->elementImg->sprite().empty());
}

TEST_F(BattleScreenTest, AFourthPickIsRefusedUntilOneIsPutBack)
{
    for (int slot = 0; slot < 4; ++slot) Jar(InventoryType::GlobalBag, slot, "emberling|" + std::to_string(slot + 1));
    OpenLevels();
    for (const char* pick : {"emberling|1", "emberling|2"}) Click(Offered(), pick);
    EXPECT_FALSE(PlayEnabled());
    Click(Offered(), "emberling|3");
    EXPECT_TRUE(PlayEnabled());
    Click(Offered(), "emberling|4");
    EXPECT_EQ(Names(Picked()), (std::vector<std::string>{"emberling|1", "emberling|2", "emberling|3"}));
    EXPECT_EQ(Names(Offered()), (std::vector<std::string>{"emberling|4"}));

    Click(Picked(), "emberling|2");
    EXPECT_EQ(screen->CheckMonsterSelectedAmount(), 2);
    EXPECT_FALSE(PlayEnabled());
    EXPECT_EQ(Names(Offered()), (std::vector<std::string>{"emberling|4", "emberling|2"}));
    Click(Offered(), "emberling|4");
    EXPECT_TRUE(PlayEnabled());
    const std::vector<MonsterBattle> lineUp = screen->LineUp();
    ASSERT_EQ(lineUp.size(), 3u);
    EXPECT_EQ(lineUp[2].monster, Monster("emberling"));
    EXPECT_EQ(lineUp[0].tier, 1);
    EXPECT_EQ(lineUp[1].tier, 3);
    EXPECT_EQ(lineUp[2].tier, 4);
}

TEST_F(BattleScreenTest, TheLevelToFightIsMarkedAndScrolledTo)
{
    struct Case {
        std::string cup;
        int won;
        float scroll;
    };
    const Case cases[] = {
        {"cup-test-four", 2, 1.0f - 2.0f / 3.0f},
        {"cup-test-four", 0, 1.0f},
        {"cup-test-four", 3, 0.0f},
        {"cup-test-one", 0, 1.0f},
    };
    // A list window shorter than one level, so that every list scrolls.
    engine::RectTransform::Of(screen->levelScrollRect->gameObject())->SetSizeDelta({780.0f, 100.0f});
    for (const Case& c : cases) {
        for (MonsterBattleCup& cup : battles->battleCups)
            for (std::size_t i = 0; i < cup.levels.size(); ++i) cup.levels[i].isCompleted = static_cast<int>(i) < c.won;
        OpenLevels(c.cup);
        const auto tiles = screen->levelTiles();
        const int count = c.cup == "cup-test-four" ? 4 : 1;
        ASSERT_EQ(static_cast<int>(tiles.size()), count) << c.cup;
        for (int i = 0; i < count; ++i) {
            EXPECT_EQ(tiles[i]->levelText->label()->text(), "LEVEL " + std::to_string(i + 1));
            EXPECT_EQ(tiles[i]->selectedBorder->activeSelf(), i == c.won) << c.cup << " " << c.won << " level " << i;
            EXPECT_EQ(tiles[i]->completedBlocker->activeSelf(), i < c.won) << c.cup << " " << c.won << " level " << i;
            EXPECT_FALSE(tiles[i]->monsterTiles[0]->btn->interactable());
            EXPECT_EQ(tiles[i]->monsterTiles[2]->tierText->text(), "III");
        }
        EXPECT_EQ(screen->levelToPlayIdx, c.won);
        EXPECT_EQ(screen->selectedCupNameID, c.cup);
        EXPECT_NEAR(screen->levelScrollRect->verticalNormalizedPosition(), c.scroll, 1e-3f) << c.cup << " " << c.won;
        screen->CloseLevelSelectScreen();
        GameUIScreensManager::Instance()->CloseCurrOpenedScreen();
        Run(0.5f);
    }
}

TEST_F(BattleScreenTest, ACompleteOrUnknownCupOpensNoLevelScreen)
{
    for (MonsterBattleLevel& level : battles->battleCups[1].levels) level.isCompleted = true;
    OpenScreen();
    screen->OpenLevelSelectScreen("cup-test-one");
    screen->OpenLevelSelectScreen("cup-nobody-made");
    Run(0.5f);
    EXPECT_FALSE(LevelScreenOpen());
    EXPECT_TRUE(screen->levelTiles().empty());
}

TEST_F(BattleScreenTest, PlayingPaysThePriceExactlyWithoutAFeedLineAndStartsTheLevel)
{
    for (int slot = 0; slot < 3; ++slot) Jar(InventoryType::GlobalBag, slot, "mossback|2");
    battles->battleCups[0].levels[0].isCompleted = true;
    game->SetMoneyLp(250.5f);
    OpenLevels();
    for (int i = 0; i < 3; ++i) Offered().front()->btn->Press();
    ASSERT_TRUE(PlayEnabled());
    notices.lines.clear();
    ASSERT_TRUE(screen->playBtn->Press());
    EXPECT_FLOAT_EQ(game->moneyLp(), 150.5f);
    EXPECT_TRUE(notices.lines.empty());
    Run(2.0f);
    EXPECT_EQ(GameUIScreensManager::Instance()->currOpenedScreen(), nullptr);
    EXPECT_FALSE(LevelScreenOpen());
    EXPECT_NE(battles->battleState, BattleState::Idle);
    EXPECT_EQ(battles->currentCupNameID, "cup-test-four");
    EXPECT_EQ(battles->currentLevelIdx, 1);
    EXPECT_FLOAT_EQ(game->moneyLp(), 150.5f);
    EXPECT_TRUE(notices.lines.empty());
    int jars = 0;
    EXPECT_TRUE(inventory->HasItem("jar", jars));
    EXPECT_EQ(jars, 3) << "the jars of the line-up stay the player's";
}

TEST_F(BattleScreenTest, TooLittleLpShowsTheBannerAndChargesNothing)
{
    for (int slot = 0; slot < 3; ++slot) Jar(InventoryType::GlobalBag, slot, "mossback|2");
    game->SetMoneyLp(99.0f);
    OpenLevels();
    for (int i = 0; i < 3; ++i) Offered().front()->btn->Press();
    screen->OnClickPlayBtn();
    Run(2.0f);
    EXPECT_EQ(notices.banners, (std::vector<std::string>{"popup-no-money 3"}));
    EXPECT_FLOAT_EQ(game->moneyLp(), 99.0f);
    EXPECT_TRUE(LevelScreenOpen());
    EXPECT_EQ(battles->battleState, BattleState::Idle);
}

TEST_F(BattleScreenTest, AReopenedLevelScreenOffersOnlyTheJarsThePlayerStillHasAndNoEarlierPick)
{
    for (int slot = 0; slot < 4; ++slot) Jar(InventoryType::GlobalBag, slot, "emberling|" + std::to_string(slot + 1));
    OpenLevels();
    for (const char* pick : {"emberling|2", "emberling|3", "emberling|4"}) Click(Offered(), pick);
    screen->playBtn->Press();
    Run(2.0f);
    ASSERT_NE(battles->battleState, BattleState::Idle);

    // The battle is over and the jar of tier 3 is gone before the screen opens again.
    battles->battleState = BattleState::Idle;
    inventory->DestroyItem(2, InventoryType::GlobalBag);
    OpenLevels();
    EXPECT_EQ(Names(Offered()), (std::vector<std::string>{"emberling|1", "emberling|2", "emberling|4"}));
    EXPECT_EQ(screen->CheckMonsterSelectedAmount(), 0);
    EXPECT_FALSE(PlayEnabled());
    Click(Offered(), "emberling|1");
    Click(Offered(), "emberling|4");
    EXPECT_EQ(screen->CheckMonsterSelectedAmount(), 2);
    EXPECT_FALSE(PlayEnabled());
    Click(Offered(), "emberling|2");
    EXPECT_EQ(Names(Picked()), (std::vector<std::string>{"emberling|1", "emberling|4", "emberling|2"}));
    const std::vector<MonsterBattle> lineUp = screen->LineUp();
    ASSERT_EQ(lineUp.size(), 3u);
    EXPECT_EQ(lineUp[0].tier, 1);
    EXPECT_EQ(lineUp[1].tier, 4);
    EXPECT_EQ(lineUp[2].tier, 2);
    // A tile taken back out of the pool selects again, whatever it did last.
    Click(Picked(), "emberling|4");
    EXPECT_EQ(Names(Offered()), (std::vector<std::string>{"emberling|4"}));
}

TEST_F(BattleScreenTest, ATileShowsTheTierItIsGivenAlsoWhenReused)
{
    struct Case {
        int tier;
        const char* shown;
    };
    const Case cases[] = {{3, "III"}, {0, "-"}, {5, "V"}, {7, "7"}, {1, "I"}, {-1, "-1"}};
    Jar(InventoryType::GlobalBag, 0, "frostfin|1");
    OpenLevels();
    UIBattleMonsterSelectionTile* tile = Offered().front();
    for (const Case& c : cases) {
        tile->SetData("frostfin", c.tier);
        EXPECT_EQ(tile->tierText->text(), c.shown) << c.tier;
    }
}

TEST_F(BattleScreenTest, TheCupListShowsEachShownCupAndAClaimRefreshesIt)
{
    MonsterBattleCup hidden = Cup("cup-test-hidden", 1);
    hidden.isCupShown = false;
    MonsterBattleCup done = Cup("cup-test-done", 2);
    for (MonsterBattleLevel& level : done.levels) level.isCompleted = true;
    done.rewards = {{RewardType::Lp, 300.0f, ""}, {RewardType::Item, 1.0f, "box"}};
    done.uiCupPanelColor = {0.5f, 0.1f, 0.1f, 1.0f};
    battles->battleCups.insert(battles->battleCups.begin() + 1, hidden);
    battles->battleCups.push_back(done);
    OpenScreen();
    const auto tiles = screen->cupTiles();
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(tiles[0]->cupNameStringID, "cup-test-four");
    EXPECT_EQ(tiles[1]->cupNameStringID, "cup-test-one");
    EXPECT_EQ(tiles[0]->cupDescText->label()->text(), "Monsters of tier 1 - 3");
    EXPECT_TRUE(tiles[0]->btn->interactable());
    EXPECT_TRUE(tiles[0]->rewardBlocker->activeSelf());
    EXPECT_FALSE(tiles[0]->claimRewardBtn->gameObject()->activeSelf());
    EXPECT_NE(tiles[0]->bgImage->color(), done.uiCupPanelColor);

    UIBattleCupSelectionTile* complete = tiles[2];
    EXPECT_FALSE(complete->btn->interactable());
    EXPECT_FALSE(complete->rewardBlocker->activeSelf());
    ASSERT_TRUE(complete->claimRewardBtn->gameObject()->activeSelf());
    EXPECT_TRUE(complete->claimRewardBtn->interactable());
    EXPECT_EQ(complete->bgImage->color(), done.uiCupPanelColor);
    ASSERT_EQ(complete->rewardIcons().size(), 2u);
    EXPECT_EQ(complete->rewardIcons()[1]->itemIcon->sprite(), DataManager::Instance()->GetBuildItemData("box")->ItemSprite());

    ASSERT_TRUE(complete->claimRewardBtn->Press());
    EXPECT_FLOAT_EQ(game->moneyLp(), 800.0f);
    EXPECT_TRUE(battles->battleCups.back().isRewardClaimed);
    EXPECT_FALSE(screen->cupTiles()[2]->claimRewardBtn->interactable());
}

} // namespace
