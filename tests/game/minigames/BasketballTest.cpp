#include "../core/StoreTest.h"
#include "LogLines.h"
#include "engine/content/Content.h"
#include "engine/core/Transform.h"
#include "game/core/GameManager.h"
#include "game/data/BuildItem.h"
#include "game/minigames/basketball/MinigameBasketSystem.h"
#include "game/minigames/basketball/NPCMinigameBasket.h"
#include "game/player/held/PlacedObjectStorage.h"
#include "game/quests/cutscene/QuestDialogScript.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

std::shared_ptr<BuildSystem::BuildItem> PrizeItem(const std::string& id, const std::string& name)
{
    auto item = std::make_shared<BuildSystem::BuildItem>();
    item->itemID = id;
    item->prefabPath = "Items/Templates/" + name;
    return item;
}

// A loaded game manager with 100 Lp and a game of two throws at 50 Lp with the town's ball, an NPC whose
// cutscene runner has no scenes (each one asked for writes a debug line), and prize rows for 1 and 2 points.
class BasketballTest : public StoreTest {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        MakeStore();
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        Frames(3);
        GameManager::Instance()->AddCurrency(CurrencyType::Lp, 100.0f, false);
        game = engine::GameObject::Create("Basketball")->AddComponent<MinigameBasketSystem>();
        game->price = 50.0f;
        game->bolaBasketItem = "basket-ball";
        for (int i = 0; i < 2; ++i) {
            engine::GameObject* player = engine::GameObject::Create("Player Spot");
            player->transform()->SetPosition({static_cast<float>(i), 1.0f, 0.0f});
            engine::GameObject* ball = engine::GameObject::Create("Ball Spot");
            ball->transform()->SetPosition({static_cast<float>(i), 1.5f, 1.0f});
            game->positions.push_back({{{ball->transform(), player->transform()}}});
        }
        engine::GameObject* npcObject = engine::GameObject::Create("Coach");
        npc = npcObject->AddComponent<NPCMinigameBasket>();
        npc->dialogScript = npcObject->AddComponent<QuestDialogScript>();
        game->npc = npc;
        for (auto [id, name] : {std::pair{"ingredient-moss-leaf", "Moss Leaf"}, std::pair{"ingredient-frost-shell", "Frost Shell"}}) {
            MinigameBasketPrizes row;
            row.prizes.itemChances = {{{PrizeItem(id, name)}, 100, 100.0f, {}, 0.0f}};
            game->prizes.push_back(row);
        }
        Frames(1);
    }
    static float Lp() { return GameManager::Instance()->GetCurrency(CurrencyType::Lp); }

    MinigameBasketSystem* game = nullptr;
    NPCMinigameBasket* npc = nullptr;
};

TEST_F(BasketballTest, StartingWithoutTheBalanceGivesTheNoMoneyDialogueAndCharges0)
{
    GameManager::Instance()->AddCurrency(CurrencyType::Lp, -60.0f, false);
    LogLines log(engine::Log::Level::Debug);
    game->StartGame();
    EXPECT_FALSE(game->isPlaying());
    EXPECT_EQ(Lp(), 40.0f);
    EXPECT_TRUE(log.Has("cutscene 'npc-basket-no-money'"));
    EXPECT_EQ(game->currentBall(), nullptr);
}

TEST_F(BasketballTest, TheNPCOfASceneWithoutTheGameSaysSoAndDoesNothing)
{
    engine::Object::Destroy(game->gameObject());
    Frames(1);
    LogLines log(engine::Log::Level::Debug);
    npc->InteractDialogue();
    npc->StartGame();
    Frames(2);
    std::vector<std::string> errors;
    for (const std::string& line : log.lines)
        if (line.find("the scene has no MinigameBasketSystem") != std::string::npos) errors.push_back(line);
    EXPECT_EQ(errors.size(), 2u) << "the talk and the start each name what is missing";
    EXPECT_FALSE(log.Has("cutscene")) << "no dialogue plays";
    EXPECT_FALSE(MinigameBasketSystem::HasInstance()) << "no empty game is made";
    EXPECT_EQ(Lp(), 100.0f);
}

TEST_F(BasketballTest, AThrowEndsAsAMissWhenItsBallIsGoneAwayOrItsTimeRunsOut)
{
    struct Case {
        const char* name;
        std::function<void(MinigameBasketSystem&)> lose;
        int frames;
    };
    const std::vector<Case> cases = {
        {"the ball is gone", [](MinigameBasketSystem& g) { engine::Object::Destroy(g.currentBall()); }, 2},
        {"the ball left the play area",
         [](MinigameBasketSystem& g) {
             g.currentBall()->transform()->SetPosition({0.0f, -100.0f, 0.0f});
         },
         2},
        {"the throw's time ran out", [](MinigameBasketSystem&) {}, 60 * 21},
    };
    for (const Case& c : cases) {
        GameManager::Instance()->AddCurrency(CurrencyType::Lp, 50.0f, false);
        LogLines log(engine::Log::Level::Debug);
        game->StartGame();
        ASSERT_TRUE(game->isPlaying()) << c.name;
        ASSERT_NE(game->currentBall(), nullptr);
        EXPECT_EQ(game->throwIndex, 0);
        c.lose(*game);
        Frames(c.frames);
        EXPECT_TRUE(log.Has(std::string("a miss, ") + c.name)) << c.name;
        EXPECT_EQ(game->throwIndex, 1) << c.name;
        ASSERT_NE(game->currentBall(), nullptr) << "the second throw has its ball";
        game->BallDestroyed(game->currentBall());
        EXPECT_FALSE(game->isPlaying()) << "after the last throw the game is over";
        EXPECT_TRUE(log.Has("cutscene 'npc-basket-finish-0'")) << c.name;
        Frames(2);
    }
}

TEST_F(BasketballTest, TheFinishGivesThePrizeOfTheScoreRowAndItsDialogue)
{
    struct Case {
        int score;
        const char* prize;
        const char* dialogue;
    };
    const std::vector<Case> cases = {{0, nullptr, "npc-basket-finish-0"},
                                     {2, "ingredient-frost-shell", "npc-basket-finish-2"},
                                     {7, nullptr, "npc-basket-finish-6"}};
    for (const Case& c : cases) {
        LogLines log(engine::Log::Level::Debug);
        game->StartGame();
        game->score = c.score;
        game->FinishGame();
        EXPECT_EQ(log.Has("basketball: prize"), c.prize != nullptr) << c.score;
        if (c.prize) {
            EXPECT_TRUE(log.Has(std::string("basketball: prize ") + c.prize));
        }
        EXPECT_TRUE(log.Has(std::string("cutscene '") + c.dialogue + "'")) << c.score;
        EXPECT_EQ(game->score, 0);
        EXPECT_EQ(game->throwIndex, 0);
        GameManager::Instance()->AddCurrency(CurrencyType::Lp, 50.0f, false);
        Frames(2);
    }
}

TEST_F(BasketballTest, APrizeLiesAmongTheSceneGroundObjectsSoItIsKeptOrWarnedAbout)
{
    auto* storage = engine::GameObject::Create("Placed Objects")->AddComponent<PlacedObjectStorage>();
    Frames(1);
    game->StartGame();
    game->score = 1;
    game->FinishGame();
    ASSERT_NE(storage->objectParent.get(), nullptr);
    EXPECT_EQ(storage->objectParent->childCount(), 1) << "the prize of one point";
}

} // namespace
