/*
 * Loads and unloads scenes through SceneManager and checks the exact order of building, handlers,
 * events and freeing. The fixture supplies scenes from code and connects to the loaded and
 * unloaded events, so builders, events and recorders all write to one journal. Tests drain it with
 * Take between steps and compare what each step added. Async loads and the freeing of destroyed
 * objects advance only when the loop runs a frame, so those tests step frames explicitly.
 */
#include "engine/core/SceneManager.h"

#include "EngineTest.h"
#include "LogCapture.h"
#include "engine/core/AsyncLoad.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

#include <algorithm>

#include <gmock/gmock.h>

namespace {

using namespace engine;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Scenes come from code: "Missing" has no source, "Broken" fails while building,
// any other name builds one object carrying a recorder labelled with the scene's name.
class SceneManagerTest : public EngineTest {
protected:
    void SetUp() override
    {
        SceneManager::SetSceneSource([this](const std::string& name, std::string& error) -> SceneManager::SceneBuilder {
            if (name == "Missing") {
                error = "no scene named Missing";
                // An empty builder together with the error text tells SceneManager that the scene
                // does not exist.
                return {};
            }
            if (name == "Broken")
                return [this](Scene&, std::string& buildError) {
                    // Makes an object before failing, so that there is something half-built to
                    // clean up.
                    MakeRecorder("partial");
                    buildError = "bad data";
                    return false;
                };
            // The name is captured by value: it arrives as a reference, and an async load calls
            // the builder in a later frame.
            return [this, name](Scene& scene, std::string&) {
                RecordingBehaviour* r = MakeRecorder(name);
                // Objects made while building belong to the scene being built, even in an additive
                // load where another scene stays active.
                EXPECT_EQ(r->gameObject()->scene(), &scene);
                // Written after the recorder is made yet expected ahead of its Create entry, since
                // handlers wait until the builder has returned.
                journal.push_back("built " + name);
                return true;
            };
        });
        SceneManager::sceneLoaded().Connect([this](Scene& scene, LoadSceneMode mode) {
            journal.push_back("loaded " + scene.name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
        SceneManager::sceneUnloaded().Connect([this](Scene& scene) {
            // The event comes after the scene is marked as unloaded, but its name can still be
            // read.
            EXPECT_FALSE(scene.isLoaded());
            journal.push_back("unloaded " + scene.name());
        });
    }

    static std::vector<std::string> LoadedNames()
    {
        std::vector<std::string> names;
        for (Scene* s : SceneManager::loadedScenes()) names.push_back(s->name());
        return names;
    }

    // Start of the journal, for tests that fix only the first entries; min keeps a short list from
    // being read past its end.
    static std::vector<std::string> Head(const std::vector<std::string>& lines, std::size_t count)
    {
        return {lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size()))};
    }
};

TEST_F(SceneManagerTest, SingleLoadUnloadsEveryLoadedSceneBeforeBuilding)
{
    SceneManager::LoadScene("One");
    SceneManager::LoadScene("Two", LoadSceneMode::Additive);
    EXPECT_THAT(Take(), ElementsAre("built One", "One.Create", "One.Enable", "loaded One single", "built Two", "Two.Create", "Two.Enable",
                                    "loaded Two additive"));
    // An additive load leaves the active scene as it was.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "One");
    EXPECT_THAT(LoadedNames(), ElementsAre("One", "Two"));
    Ref<GameObject> old = GameObject::Find("One");

    Scene* three = SceneManager::LoadScene("Three");
    // Each old scene is finished completely, handlers and then event, before the next one begins,
    // and the new scene is built only after both.
    EXPECT_THAT(Take(), ElementsAre("One.Disable", "One.Destroyed", "unloaded One", "Two.Disable", "Two.Destroyed", "unloaded Two",
                                    "built Three", "Three.Create", "Three.Enable", "loaded Three single"));
    ASSERT_NE(three, nullptr);
    // The Ref is empty as soon as the load returns, although the destructor entry "One.~" appears
    // only during the next frame.
    EXPECT_FALSE(old);
    EXPECT_EQ(SceneManager::GetActiveScene(), three);
    EXPECT_THAT(LoadedNames(), ElementsAre("Three"));

    Loop::RunFrame(0.02f);
    auto frame = Take();
    EXPECT_THAT(frame, Contains("One.~"));
    EXPECT_THAT(frame, Contains("Two.~"));
    EXPECT_THAT(frame, Contains("Three.Update"));
}

TEST_F(SceneManagerTest, UnloadRunsHandlersBeforeTheEventAndFreesAtTheEndOfTheFrame)
{
    SceneManager::LoadScene("One");
    SceneManager::LoadScene("Two", LoadSceneMode::Additive);
    Take();

    EXPECT_TRUE(SceneManager::UnloadScene("One"));
    EXPECT_THAT(Take(), ElementsAre("One.Disable", "One.Destroyed", "unloaded One"));
    // Unloading the active scene passes that role to the one still loaded.
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Two");
    EXPECT_EQ(GameObject::Find("One"), nullptr);
    // The scene is already gone, so a second unload reports false.
    EXPECT_FALSE(SceneManager::UnloadScene("One"));

    Loop::RunFrame(0.02f);
    auto frame = Take();
    EXPECT_THAT(frame, Contains("One.~"));
    EXPECT_THAT(frame, Not(Contains("One.Update")));
}

TEST_F(SceneManagerTest, ObjectMadeWhileItsSceneUnloadsGoesWithTheScene)
{
    SceneManager::LoadScene("One");
    // Makes a new object from inside OnDestroyed, when its scene is already being torn down.
    GameObject::Find("One")->GetComponent<RecordingBehaviour>()->hook = [this](std::string_view h) {
        if (h == "Destroyed") MakeRecorder("spawn");
    };
    Take();

    SceneManager::LoadScene("Two");
    // The latecomer gets its full set of handlers and is destroyed before the unloaded event, so
    // it cannot leak into the next scene.
    EXPECT_THAT(Head(Take(), 8), ElementsAre("One.Disable", "One.Destroyed", "spawn.Create", "spawn.Enable", "spawn.Disable",
                                             "spawn.Destroyed", "unloaded One", "built Two"));
    EXPECT_EQ(GameObject::Find("spawn"), nullptr);
    Loop::RunFrames(2, 0.02f);
    auto frames = Take();
    EXPECT_THAT(frames, Contains("spawn.~"));
    EXPECT_THAT(frames, Not(Contains("spawn.Update")));
}

TEST_F(SceneManagerTest, FailedLoadReturnsNullAndKeepsTheCurrentScenes)
{
    LogCapture log;
    SceneManager::LoadScene("One");
    Take();

    // The default mode is Single, yet a scene that cannot be found must not cost the player the
    // one already loaded.
    EXPECT_EQ(SceneManager::LoadScene("Missing"), nullptr);
    EXPECT_TRUE(log.HasError("no scene named Missing"));

    auto op = SceneManager::LoadSceneAsync("Missing");
    int completed = 0;
    op->completed.Connect([&](AsyncLoad&) { ++completed; });
    Loop::RunFrame(0.02f);
    // A failed async load still counts as done and raises completed once, so callers waiting on it
    // are not left hanging; failed() tells the two outcomes apart.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->failed());
    EXPECT_EQ(completed, 1);

    SceneManager::SetSceneSource(nullptr);
    EXPECT_EQ(SceneManager::LoadScene("Two"), nullptr);
    EXPECT_TRUE(log.HasError("no scene source"));

    EXPECT_THAT(LoadedNames(), ElementsAre("One"));
    // Just the four entries of the one frame that ran: none of the three failed loads touched
    // scene One.
    EXPECT_THAT(Take(), ElementsAre("One.Start", "One.PhysicsStep", "One.Update", "One.LateUpdate"));
}

TEST_F(SceneManagerTest, SceneThatFailsToBuildLeavesNothingBehind)
{
    LogCapture log;
    SceneManager::LoadScene("One");
    Take();

    EXPECT_EQ(SceneManager::LoadScene("Broken", LoadSceneMode::Additive), nullptr);
    EXPECT_TRUE(log.HasError("bad data"));
    EXPECT_THAT(LoadedNames(), ElementsAre("One"));
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "One");
    EXPECT_EQ(GameObject::Find("partial"), nullptr);
    Loop::RunFrame(0.02f);
    // The half-built object shows up only with its destructor. It never got Create, so it gets
    // neither Disable nor Destroyed.
    EXPECT_THAT(Take(), ElementsAre("One.Start", "One.PhysicsStep", "One.Update", "One.LateUpdate", "partial.~"));
}

TEST_F(SceneManagerTest, PersistentObjectsSurviveSingleLoads)
{
    SceneManager::LoadScene("One");
    RecordingBehaviour* keeper = MakeRecorder("keeper");
    RecordingBehaviour* held = MakeRecorder("held");
    held->transform()->SetParent(keeper->transform());
    // Called on the child, but the whole tree moves: its parent becomes a root of the persistent
    // scene and the child stays below it.
    SceneManager::MakePersistent(held->gameObject());
    EXPECT_EQ(keeper->gameObject()->scene(), SceneManager::persistentScene());
    EXPECT_EQ(held->gameObject()->scene(), SceneManager::persistentScene());
    EXPECT_THAT(SceneManager::persistentScene()->rootObjects(), ElementsAre(keeper->gameObject()));
    // The persistent scene is not listed among the loaded ones.
    EXPECT_THAT(LoadedNames(), ElementsAre("One"));
    Take();

    SceneManager::LoadScene("Two");
    EXPECT_THAT(Take(),
                ElementsAre("One.Disable", "One.Destroyed", "unloaded One", "built Two", "Two.Create", "Two.Enable", "loaded Two single"));
    EXPECT_THAT(LoadedNames(), ElementsAre("Two"));
    // The recorder of scene Two plus the two persistent ones.
    EXPECT_EQ(Object::FindObjectsOfType<RecordingBehaviour>().size(), 3u);
    Loop::RunFrame(0.02f);
    EXPECT_THAT(Take(), Contains("keeper.Update"));
}

TEST_F(SceneManagerTest, AsyncLoadReadsInTheFirstFrameAndActivatesInTheSecond)
{
    SceneManager::LoadScene("One");
    auto op = SceneManager::LoadSceneAsync("Two");
    op->completed.Connect([&](AsyncLoad& done) {
        EXPECT_TRUE(done.isDone());
        journal.push_back("completed");
    });
    EXPECT_FLOAT_EQ(op->progress(), 0.0f);
    Take();

    Loop::RunFrame(0.02f);
    // Reading is finished and progress rests at 0.9; scene One still runs this frame in full.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_THAT(LoadedNames(), ElementsAre("One"));
    EXPECT_THAT(Take(), ElementsAre("One.Start", "One.PhysicsStep", "One.Update", "One.LateUpdate"));

    Loop::RunFrame(0.02f);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(op->failed());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_THAT(LoadedNames(), ElementsAre("Two"));
    auto frame = Take();
    // Activation comes at the start of the second frame, ahead of its updates, and completed
    // follows the loaded event.
    EXPECT_THAT(Head(frame, 8), ElementsAre("One.Disable", "One.Destroyed", "unloaded One", "built Two", "Two.Create", "Two.Enable",
                                            "loaded Two single", "completed"));
    EXPECT_THAT(frame, Contains("One.~"));

    Loop::RunFrame(0.02f);
    // The finished operation must not report again in later frames.
    EXPECT_THAT(Take(), Not(Contains("completed")));
}

TEST_F(SceneManagerTest, AsyncLoadWaitsAtNinetyPercentWhileActivationIsHeld)
{
    auto op = SceneManager::LoadSceneAsync("Two", LoadSceneMode::Additive);
    op->allowSceneActivation = false;
    Loop::RunFrames(4, 0.02f);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    // While held, the builder is not even called, however many frames pass.
    EXPECT_THAT(journal, IsEmpty());

    op->allowSceneActivation = true;
    // Reading was done long ago, so one frame after the release is enough.
    Loop::RunFrame(0.02f);
    EXPECT_TRUE(op->isDone());
    EXPECT_THAT(Head(Take(), 4), ElementsAre("built Two", "Two.Create", "Two.Enable", "loaded Two additive"));
}

TEST_F(SceneManagerTest, FindObjectsOfTypeWalksScenesInHierarchyOrder)
{
    Scene* a = SceneManager::CreateScene("A");
    Scene* b = SceneManager::CreateScene("B");
    // New objects go to the active scene, so it is switched before each one is made.
    auto make = [&](Scene* scene, const std::string& label) {
        EXPECT_TRUE(SceneManager::SetActiveScene(scene));
        return MakeRecorder(label);
    };
    RecordingBehaviour* keeper = make(a, "keeper");
    SceneManager::MakePersistent(keeper->gameObject());
    RecordingBehaviour* a1 = make(a, "a1");
    RecordingBehaviour* a2 = make(a, "a2");
    RecordingBehaviour* a1child = make(a, "a1child");
    a1child->transform()->SetParent(a1->transform());
    RecordingBehaviour* off = make(a, "off");
    off->gameObject()->SetActive(false);
    RecordingBehaviour* b1 = make(b, "b1");
    a2->transform()->SetAsFirstSibling();

    // Order follows the hierarchy and not creation: a2 was moved to the front, a1child comes right
    // after its parent, and keeper, though made first, is last because the persistent scene is
    // walked at the end.
    EXPECT_THAT(Object::FindObjectsOfType<RecordingBehaviour>(), ElementsAre(a2, a1, a1child, b1, keeper));
    // Passing true adds inactive objects at their place in the hierarchy.
    EXPECT_THAT(Object::FindObjectsOfType<RecordingBehaviour>(true), ElementsAre(a2, a1, a1child, off, b1, keeper));
    EXPECT_EQ(Object::FindObjectOfType<RecordingBehaviour>(), a2);
    EXPECT_EQ(GameObject::Find("off"), nullptr);
    EXPECT_EQ(GameObject::Find("b1"), b1->gameObject());
}

} // namespace
