#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "game/core/OfflineDataManager.h"
#include "game/interface/PlayerArrival.h"
#include "game/interface/PlayerControls.h"
#include "game/ui/SceneLoadManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Stands in for the player facade, writing down what the loader asks; the scenes' own teleporters answer.
class FakeWorld : public PlayerControls, public PlayerArrival {
public:
    std::vector<std::string> calls;

    void SetCursor(bool) override {}
    void SetLook(bool canLook) override { calls.push_back(canLook ? "look on" : "look off"); }
    void SetPlayerCanMove(bool canMove) override { calls.push_back(canMove ? "move on" : "move off"); }
    void SetPlayerScale(float scale) override { calls.push_back("scale " + std::to_string(scale)); }
    void TeleportPlayer(glm::vec3 position, glm::vec3, bool, bool) override
    {
        calls.push_back("teleport " + std::to_string(static_cast<int>(position.z)));
    }
};

class SceneLoadManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        engine::SceneFiles::Install();
        ASSERT_NE(engine::SceneManager::LoadScene("Museum"), nullptr);
        PlayerControls::Register(&world);
        Registration<PlayerArrival>::Register(&world);
        Seconds(0.5f);
        loader = SceneLoadManager::Instance();
        ASSERT_NE(loader, nullptr);
        ASSERT_TRUE(loader->sceneChanger);
    }
    void TearDown() override
    {
        PlayerControls::Unregister(&world);
        Registration<PlayerArrival>::Leave(&world);
        engine::Time::SetTimeScale(1.0f);
        engine::Loop::Shutdown();
        engine::Preferences::Close();
    }
    static void Seconds(float seconds) { engine::Loop::RunFrames(static_cast<int>(seconds * 60.0f), 1.0f / 60.0f); }
    static std::string Active() { return engine::SceneManager::GetActiveScene()->name(); }

    FakeWorld world;
    SceneLoadManager* loader = nullptr;
};

TEST_F(SceneLoadManagerTest, MuseumToCityWhilePausedSavesFreezesAndArrivesAtTheTeleporterBack)
{
    engine::Preferences::DeleteKey(OfflineDataManager::kRecordKey);
    engine::Time::SetTimeScale(0.0f);
    loader->LoadScene("City", false, false, true);
    EXPECT_TRUE(loader->IsInLoading());
    EXPECT_TRUE(engine::Preferences::HasKey(OfflineDataManager::kRecordKey)) << "saved at the change";
    EXPECT_EQ(world.calls, (std::vector<std::string>{"move off", "look off"}));
    EXPECT_TRUE(loader->canvasObject->activeSelf());
    Seconds(0.9f);
    EXPECT_EQ(Active(), "Museum") << "the load starts 1 s later in real time";
    Seconds(0.2f);
    EXPECT_EQ(Active(), "City");
    EXPECT_EQ(world.calls, (std::vector<std::string>{"move off", "look off", "move on", "look on", "scale 1.000000",
                                                      "teleport -13"}));
    EXPECT_TRUE(loader->IsInLoading());
    Seconds(1.4f);
    EXPECT_TRUE(loader->IsInLoading()) << "the screen stays delayAfterFinishedLoading seconds";
    Seconds(0.2f);
    EXPECT_FALSE(loader->IsInLoading());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "a time scale of 0 is reset when the screen hides";
    Seconds(0.5f);
    EXPECT_FALSE(loader->canvasObject->activeSelf());
}

TEST_F(SceneLoadManagerTest, ForcedReturnPointWinsOnceThenTheTeleporterAgain)
{
    loader->ForcedReturnPos("City", {0.0f, 0.0f, 7.0f}, {0.0f, 90.0f, 0.0f});
    loader->LoadScene("City", false, false, true);
    Seconds(1.2f);
    ASSERT_EQ(Active(), "City");
    EXPECT_EQ(world.calls.back(), "teleport 7");
    EXPECT_EQ(loader->forcedReturnScene, "");
    Seconds(2.0f);
    world.calls.clear();
    loader->LoadScene("Museum", false, false, true);
    Seconds(1.2f);
    ASSERT_EQ(Active(), "Museum");
    EXPECT_EQ(world.calls.back(), "teleport 8") << "the museum's teleporter that leads to the city";
}

TEST_F(SceneLoadManagerTest, UnknownSceneLeavesThePlayerFreeWithAnErrorLine)
{
    LogCapture log;
    loader->LoadScene("Nowhere", false, false, true);
    EXPECT_TRUE(log.HasError("there is no scene 'Nowhere'"));
    EXPECT_FALSE(loader->IsInLoading());
    EXPECT_TRUE(world.calls.empty()) << "the player is never frozen";
    Seconds(2.0f);
    EXPECT_EQ(Active(), "Museum");
}

TEST_F(SceneLoadManagerTest, PlayButtonArrivesWithoutPlacingThePlayer)
{
    loader->MainMenuPlayBtn();
    Seconds(1.2f);
    ASSERT_EQ(Active(), "Museum");
    EXPECT_EQ(world.calls, (std::vector<std::string>{"move off", "look off", "move on", "look on"}));
}

} // namespace
