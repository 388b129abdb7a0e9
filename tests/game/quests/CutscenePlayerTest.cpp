/*
 * Runs a dialogue scene with the real player of the test course and checks what the scene takes
 * from the player and gives back: place, view, movement, input and cursor. The set-up builds a
 * runner with a scene of two lines, one turning the view to a post and one blending to a fixed
 * camera. The tests start it by its id, skip from line to line and read the state after enough
 * simulated time for the fades and tweens. One test plays the scene to its end, the other loads a
 * scene in the middle of it.
 */
#include "../player/CourseTest.h"
#include "engine/input/Cursor.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/VirtualCamera.h"
#include "game/core/GameInputManager.h"
#include "game/player/controller/PlayerScript.h"
#include "game/quests/cutscene/QuestDialogScript.h"
#include "game/ui/localisation/LanguageLibraryManager.h"

#include <glm/geometric.hpp>

namespace {

// A runner in the test course with a scene that places the player, looks at a post and shows it
// through a fixed camera.
class CutscenePlayerTest : public CourseTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, since the player's facade is looked up right after it.
        CourseTest::SetUp();
        facade = PlayerScript::Instance();
        runner = engine::GameObject::Create("Runner")->AddComponent<QuestDialogScript>();
        LanguageLibraryManager::Instance()->LanguageLibrary["c-one"] = {"One", "Satu"};
        MultiNPCCutsceneStuff scene;
        scene.questID = "course-talk";
        // Both fades to black take no time, so the player is placed and released promptly; the
        // fade-in durations keep their defaults.
        scene.beginCutsceneFadeToBlackDur = scene.endCutsceneFadeToBlackDur = 0.0f;
        scene.playerCutscenePos = Spot("Talk Spot", {4, 0, 12}, 90);
        scene.playerDonePos = Spot("Done Spot", {-4, 0, 12}, 180);
        MultiNPCCutsceneDialogue looks;
        looks.dialogueStringID = "c-one";
        looks.mainCamTarget = Spot("Post", {4, 1.0f, 20});
        looks.mainCamLookAtTweenDur = 0.5f;
        // The second line is a copy of the first, with the same text and post, and differs by its
        // fixed camera and the 1 s blend to it.
        MultiNPCCutsceneDialogue shown = looks;
        fixed = Spot("Fixed", {4, 3, 6})->gameObject();
        fixed->AddComponent<engine::VirtualCamera>();
        // The camera starts inactive, so the runner has to switch it on for its line and off again
        // at the end.
        fixed->SetActive(false);
        shown.staticCam = fixed;
        shown.prevCamToThisSwitchType = CamSwitchType::Tween1s;
        scene.dialogues = {looks, shown};
        runner->startingQuestMultiNPCCutscenes = {scene};
        Run(0.1f);
    }
    static engine::Transform* Spot(const std::string& name, glm::vec3 at, float yaw = 0.0f)
    {
        engine::Transform* spot = engine::GameObject::Create(name)->transform();
        spot->SetPosition(at);
        spot->SetEulerAngles({0.0f, yaw, 0.0f});
        return spot;
    }
    // Walks forward for the seconds; true when the player moved.
    bool WalkMoves(float seconds)
    {
        const glm::vec3 before = Position();
        Walk({0.0f, 1.0f});
        Run(seconds);
        StopWalking();
        return glm::length(Position() - before) > 0.5f;
    }
    static bool PlayerFree()
    {
        // Free means four things at once: no dialogue mode, leave to act, leave to look, and no
        // lock held on the cursor.
        const GameInputManager* input = GameInputManager::Instance();
        return !input->IsInDialogueCutscene() && input->MayPlayerAct() && input->MayPlayerLook() && !input->IsHeld(InputLock::Cursor);
    }

    PlayerScript* facade = nullptr;
    QuestDialogScript* runner = nullptr;
    engine::GameObject* fixed = nullptr;
};

TEST_F(CutscenePlayerTest, ThePlayerIsPlacedHeldAndShownTheSceneThenSetFreeAtItsEndSpot)
{
    ASSERT_NE(facade->dialogueCamera.get(), nullptr) << "the player template wires its dialogue camera";
    ASSERT_NE(facade->dialogueCamera->GetComponent<engine::CameraDirector>(), nullptr);
    runner->StartStartingCutscene("course-talk");
    Run(0.1f);
    EXPECT_NEAR(Position().x, 4.0f, 0.05f);
    EXPECT_NEAR(Position().z, 12.0f, 0.05f);
    EXPECT_TRUE(facade->dialogueCamera->activeInHierarchy());
    EXPECT_FALSE(facade->playerCamera->enabled());
    EXPECT_EQ(engine::Camera::main(), facade->dialogueCamera->GetComponent<engine::Camera>());
    EXPECT_TRUE(GameInputManager::Instance()->IsInDialogueCutscene());
    EXPECT_FALSE(WalkMoves(0.5f)) << "dialogue mode holds the movement";

    // The view turns to the post after its delay.
    Run(0.8f);
    const engine::Transform* view = facade->dialogueCamera->transform();
    const glm::vec3 toPost = glm::normalize(glm::vec3(4, 1.0f, 20) - view->position());
    // A dot product above 0.99 allows about 8 degrees between the view and the post.
    EXPECT_GT(glm::dot(view->forward(), toPost), 0.99f);

    runner->SkipDialogue();
    Run(1.1f);
    EXPECT_LT(glm::length(view->position() - glm::vec3(4, 3, 6)), 1e-3f) << "the fixed camera is reached in 1 s";

    runner->SkipDialogue();
    Run(1.2f);
    EXPECT_NEAR(Position().x, -4.0f, 0.05f);
    EXPECT_NEAR(Position().z, 12.0f, 0.05f);
    EXPECT_FALSE(facade->dialogueCamera->activeInHierarchy());
    EXPECT_TRUE(facade->playerCamera->enabled());
    EXPECT_FALSE(fixed->activeSelf());
    EXPECT_TRUE(PlayerFree());
    EXPECT_FALSE(engine::Cursor::visible());
    EXPECT_TRUE(WalkMoves(0.5f));
}

TEST_F(CutscenePlayerTest, ASceneChangeInTheMiddleOfASceneLeavesThePlayerFreeInTheNextScene)
{
    runner->StartStartingCutscene("course-talk");
    Run(1.0f);
    // Half a second into the second line the 1 s blend to the fixed camera is still under way when
    // the scene is loaded.
    runner->SkipDialogue();
    Run(0.5f);
    ASSERT_TRUE(GameInputManager::Instance()->IsInDialogueCutscene());
    ASSERT_TRUE(engine::Cursor::visible());
    ASSERT_NE(engine::SceneManager::LoadScene("TestCourse"), nullptr);
    Run(1.0f);
    // The member still points to the player of the scene that was left, so it is fetched again
    // before walking; the facade is asked for anew for the same reason.
    player = Trekkor::Player::instance();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(PlayerFree());
    EXPECT_FALSE(engine::Cursor::visible());
    EXPECT_EQ(engine::Cursor::lockState(), engine::Cursor::LockMode::Locked);
    EXPECT_TRUE(PlayerScript::Instance()->playerCamera->enabled());
    EXPECT_TRUE(WalkMoves(0.5f));
}

} // namespace
