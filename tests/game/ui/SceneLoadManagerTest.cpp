/*
 * Runs the scene loader on the game's own scenes and steps the engine frame by frame to see what
 * holds at each point of a scene change. A change to a known scene freezes the player and raises
 * the loading screen at once, swaps the scene about one second later, frees the player on arrival
 * and hides the screen after a further delay. The tests sample the state between those points, so
 * the lengths of their waits matter. The time scale and the preferences are engine-wide, so the
 * fixture resets or closes them after each test.
 */
#include "game/ui/screens/SceneLoadManager.h"

#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "game/core/GameInputManager.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/player/controller/InputManager.h"
#include "game/player/controller/Player.h"
#include "game/player/controller/PlayerMovement.h"
#include "game/player/held/PlacedObjectStorage.h"
#include "game/player/interaction/ChangeSceneTeleportManager.h"
#include "game/player/interaction/OnTriggerChangeSceneTeleport.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "game/ui/screens/GameUIScreensManager.h"
#include "game/ui/screens/UIScreenKey.h"
#include "game/ui/screens/UIScreenRegistry.h"

#include <string>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

// The museum with its player; the loader works on the facade of whichever scene is loaded.
class SceneLoadManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        engine::SceneFiles::Install();
        ASSERT_NE(engine::SceneManager::LoadScene("Museum"), nullptr);
        Seconds(0.5f);
        loader = SceneLoadManager::Instance();
        ASSERT_NE(loader, nullptr);
        ASSERT_TRUE(loader->sceneChanger);
        ASSERT_NE(Body(), nullptr);
    }
    void TearDown() override
    {
        // A test that stops early at a failed ASSERT can leave the clock paused, and the next one
        // needs it running.
        engine::Time::SetTimeScale(1.0f);
        engine::Loop::Shutdown();
        engine::Preferences::Close();
    }
    // The cast drops a part frame: 0.9 s gives 54 frames, while 0.01 s would give none.
    static void Seconds(float seconds) { engine::Loop::RunFrames(static_cast<int>(seconds * 60.0f), 1.0f / 60.0f); }
    static std::string Active() { return engine::SceneManager::GetActiveScene()->name(); }
    static Trekkor::Player* Body() { return Trekkor::Player::instance(); }
    // Movement and look are both off on the scene's player.
    static bool Frozen() { return Body()->controller->movementDisabled && Trekkor::InputManager::instance()->disableMouseLook; }
    // Movement and look are both on.
    static bool Free() { return !Body()->controller->movementDisabled && !Trekkor::InputManager::instance()->disableMouseLook; }
    // The player's ground position, and where a spawn point puts it (height apart).
    static glm::vec2 Ground(glm::vec3 p) { return {p.x, p.z}; }
    static glm::vec2 PlayerGround() { return Ground(Body()->transform()->position()); }
    // Asks the scene that is active now, so after arriving in the city SpawnTo("Museum") is the
    // city's point beside the way back. A missing teleporter fails the test and returns a far-off
    // point, which keeps the distance check failing without reading a null.
    static glm::vec2 SpawnTo(const std::string& scene)
    {
        engine::Transform* spawn = ChangeSceneTeleportManager::Instance()->GetTeleportPosition(scene, true);
        EXPECT_NE(spawn, nullptr) << "no teleporter to " << scene;
        return spawn ? Ground(spawn->position()) : glm::vec2(1e9f);
    }

    // Fetched once in SetUp and used on both sides of a scene change, so the loader has to outlive
    // the scene it was found in. Body() is looked up anew on each call instead.
    SceneLoadManager* loader = nullptr;
};

// Counted from the LoadScene call, the checks fall at 0.9 s (still the museum), 1.1 s (the city,
// player free), 2.5 s (screen up) and 2.7 s (screen gone).
TEST_F(SceneLoadManagerTest, MuseumToCityWhilePausedSavesFreezesAndArrivesAtTheTeleporterBack)
{
    // Without this a record from before the test would satisfy the HasKey check below.
    engine::Preferences::DeleteKey(OfflineDataManager::kRecordKey);
    const int pausedBy = 0;
    // The address of the local names the owner of the hold. The test never releases it, so the
    // time scale of 1 at the end has to come from the loader.
    GameInputManager::Instance()->Hold(InputLock::Pause, &pausedBy);
    ASSERT_EQ(engine::Time::timeScale(), 0.0f);
    loader->LoadScene("City", false, false, true);
    EXPECT_TRUE(loader->IsInLoading());
    EXPECT_TRUE(engine::Preferences::HasKey(OfflineDataManager::kRecordKey)) << "saved at the change";
    EXPECT_TRUE(Frozen());
    EXPECT_TRUE(loader->canvasObject->activeSelf());
    // The time scale is 0 during this wait, so a delay counted in scaled time would never run out.
    Seconds(0.9f);
    EXPECT_EQ(Active(), "Museum") << "the load starts 1 s later in real time";
    EXPECT_TRUE(Frozen()) << "the player stays frozen while the screen is up";
    Seconds(0.2f);
    EXPECT_EQ(Active(), "City");
    EXPECT_TRUE(Free());
    EXPECT_EQ(Body()->transform()->localScale(), glm::vec3(1.0f));
    EXPECT_LT(glm::distance(PlayerGround(), SpawnTo("Museum")), 0.01f) << "not at the teleporter that leads back";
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
    // The point's x and z are what Ground compares, so (0, 0, 7) is expected as (0, 7).
    loader->ForcedReturnPos("City", {0.0f, 0.0f, 7.0f}, {0.0f, 90.0f, 0.0f});
    loader->LoadScene("City", false, false, true);
    Seconds(1.2f);
    ASSERT_EQ(Active(), "City");
    EXPECT_LT(glm::distance(PlayerGround(), glm::vec2(0.0f, 7.0f)), 0.05f);
    EXPECT_EQ(loader->forcedReturnScene, "");
    // Brings the total to 3.2 s, past the end of the first loading screen, so the second change
    // starts from rest.
    Seconds(2.0f);
    loader->LoadScene("Museum", false, false, true);
    Seconds(1.2f);
    ASSERT_EQ(Active(), "Museum");
    EXPECT_LT(glm::distance(PlayerGround(), SpawnTo("City")), 0.05f) << "the museum's teleporter that leads to the city";
}

TEST_F(SceneLoadManagerTest, UnknownSceneLeavesThePlayerFreeWithAnErrorLine)
{
    // Has to exist before the call, because the error is logged during LoadScene itself.
    LogCapture log;
    loader->LoadScene("Nowhere", false, false, true);
    EXPECT_TRUE(log.HasError("there is no scene 'Nowhere'"));
    EXPECT_FALSE(loader->IsInLoading());
    EXPECT_TRUE(Free()) << "the player is never frozen";
    // Runs well past the one second after which a load starts, to show that none was queued.
    Seconds(2.0f);
    EXPECT_EQ(Active(), "Museum");
    EXPECT_TRUE(Free());
}

TEST_F(SceneLoadManagerTest, PlayButtonArrivesWithoutPlacingThePlayer)
{
    // The museum is active before the press as well, so the change from frozen to free is what
    // shows that a journey took place.
    loader->MainMenuPlayBtn();
    EXPECT_TRUE(Frozen());
    Seconds(1.2f);
    ASSERT_EQ(Active(), "Museum");
    EXPECT_TRUE(Free());
    EXPECT_LT(glm::distance(PlayerGround(), glm::vec2(0.0f, -7.0f)), 0.05f)
        << "the player left the museum's own start (its placement at x 0, z -7)";
}

TEST_F(SceneLoadManagerTest, TeleporterAsksFirstWhenObjectsOnTheGroundWouldBeLost)
{
    auto* teleporter = engine::GameObject::Find("Teleporter To City")->GetComponent<OnTriggerChangeSceneTeleport>();
    PlacedObjectStorage* storage = PlacedObjectStorage::Instance();
    ASSERT_GT(storage->objectParent->childCount(), 0) << "the museum's pickables lie below its storage";
    UIUtilityManager* ui = UIUtilityManager::Instance();
    // Overrides the museum's own setting, which is true as the next test asserts; only with false
    // does the teleporter ask.
    storage->saveGroundObjInThisScene = false;
    teleporter->Execute();
    EXPECT_FALSE(loader->IsInLoading()) << "left without asking";
    ASSERT_TRUE(ui->popUpWindow2Btns->gameObject()->activeSelf());
    EXPECT_EQ(ui->popUpWindow2BtnsContent->StringID(), "popup-ground-item-teleport-warning-desc");
    ui->popUpWindow2BtnsNoButton->Press();
    Seconds(0.5f);
    EXPECT_FALSE(loader->IsInLoading());
    // A refusal must leave the teleporter usable, so the same one is run again and now answered
    // with Yes.
    teleporter->Execute();
    ui->popUpWindow2BtnsYesButton->Press();
    EXPECT_TRUE(loader->IsInLoading());
    Seconds(1.2f);
    EXPECT_EQ(Active(), "City");
}

TEST_F(SceneLoadManagerTest, TeleporterLeavesAtOnceWhenTheSceneKeepsItsGroundObjects)
{
    ASSERT_TRUE(PlacedObjectStorage::Instance()->saveGroundObjInThisScene);
    engine::GameObject::Find("Teleporter To City")->GetComponent<OnTriggerChangeSceneTeleport>()->Execute();
    EXPECT_TRUE(loader->IsInLoading());
}

TEST_F(SceneLoadManagerTest, EscapeOpensNothingWhileTheLoadingScreenIsUp)
{
    struct Moment {
        const char* when;
        // Seconds since the previous moment, not since the start: the three fall at 0.5, 1.2 and
        // 2.8 s after LoadScene.
        float after;
        bool pauseOpens;
    };
    const Moment moments[] = {
        {"before the load, the player held", 0.5f, false},
        {"arrived and free, the screen still up", 0.7f, false},
        {"the screen gone", 1.6f, true},
    };
    loader->LoadScene("City", false, false, true);
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.when);
        Seconds(m.after);
        // Looked up in each round because the scene changes between the first and the second.
        GameUIScreensManager* screens = GameUIScreensManager::Instance();
        screens->OnMenuPressed();
        EXPECT_EQ(screens->currOpenedScreen(), m.pauseOpens ? UIScreenRegistry::Find(UIScreenKey::Pause) : nullptr);
        EXPECT_EQ(loader->IsInLoading(), !m.pauseOpens);
        // In the last round this closes the pause screen, so the time scale check after the loop
        // sees a running game.
        screens->CloseCurrOpenedScreen();
    }
    EXPECT_EQ(Active(), "City");
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(SceneLoadManagerTest, TheLoadersPauseEndsWithItsScreenAndLeavesAnotherOwnersPause)
{
    for (bool pausedByAnother : {false, true}) {
        SCOPED_TRACE(pausedByAnother);
        const int another = 0;
        if (pausedByAnother) GameInputManager::Instance()->Hold(InputLock::Pause, &another);
        loader->ShowLoadingScreen(true, false, {}, {});
        // The pause only comes at the end of the opening animation, so it can't be checked right
        // after the call.
        Seconds(1.0f);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "paused at the end of its animation";
        loader->HideLoadingScreen({}, {});
        EXPECT_EQ(engine::Time::timeScale(), pausedByAnother ? 0.0f : 1.0f);
        // Also runs in the first round, where this owner holds nothing; such a release must leave
        // the time scale at 1.
        GameInputManager::Instance()->Release(InputLock::Pause, &another);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
        // Gives the first round's screen time to go before the second round shows it again.
        Seconds(1.0f);
    }
}

} // namespace
