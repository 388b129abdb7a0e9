/*
 * Covers the three base classes for managers: one instance that outlives scene loads, one that
 * also obeys a list of scenes, and one that belongs to its scene. Scenes are plain functions in a
 * map, which the fixture hands to the scene manager as its source, so a test decides what each
 * load creates. The getters may create an object while HasInstance just looks, so the order of
 * these calls matters throughout. After loads and destructions the tests run a frame before they
 * search for leftover objects.
 */
#include "engine/content/Content.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "game/core/DontDestroy.h"
#include "game/core/Singleton.h"
#include "game/core/SingletonSceneSpecific.h"
#include "game/core/scenes/SceneInstance.h"

#include <functional>
#include <map>

#include <gtest/gtest.h>

namespace {

// Has no template and is not registered, so its getter builds it from nothing. The counter shows
// how often the creation handler ran.
class PersistentManager : public Singleton<PersistentManager> {
public:
    int inits = 0;

protected:
    void OnSingletonInit() override { ++inits; }
};

class TemplatedManager : public Singleton<TemplatedManager> {
public:
    int value = 0;
};

// Each kind is a type of its own because the bases keep their instance per type.
class MuseumOnly : public SingletonSceneSpecific<MuseumOnly> {};
class NoBattle : public SingletonSceneSpecific<NoBattle> {};
class MuseumOnlyTemplated : public SingletonSceneSpecific<MuseumOnlyTemplated> {};
class PerScene : public SceneInstance<PerScene> {};

// The test's own types, registered once per process.
void RegisterTestTypes()
{
    // SetUp runs before each test, but the types may be registered once per process, hence the
    // flag.
    static bool registered = false;
    if (registered) return;
    registered = true;
    auto t = engine::TypeRegistry::Component<TemplatedManager>("TemplatedManager");
    TemplatedManager::Describe(t);
    t.Field("value", &TemplatedManager::value);
    auto m = engine::TypeRegistry::Component<MuseumOnlyTemplated>("MuseumOnlyTemplated");
    MuseumOnlyTemplated::Describe(m);
}

// Scenes are made in code: each name maps to a function that fills the scene.
class ManagerBasesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterTestTypes();
        engine::Content::SetRoot(QUORVIX_TEST_FIXTURES "/content");
        // The map is searched when a scene is loaded, not here, so entries a test adds or replaces
        // after SetUp are found. An unknown name gives an error text and an empty builder.
        engine::SceneManager::SetSceneSource([this](const std::string& name, std::string& error) -> engine::SceneManager::SceneBuilder {
            auto it = scenes.find(name);
            if (it == scenes.end()) {
                error = "no such scene";
                return {};
            }
            // Copied out of the map, so the builder stays valid if the test later replaces the
            // entry.
            auto fill = it->second;
            return [fill](engine::Scene&, std::string&) {
                fill();
                return true;
            };
        });
    }
    void TearDown() override { engine::Loop::Shutdown(); }

    static void Frame() { engine::Loop::RunFrame(1.0f / 60.0f); }

    std::map<std::string, std::function<void()>> scenes{{"Town", [] {}}, {"Battle", [] {}}};
};

TEST_F(ManagerBasesTest, DuplicateInLaterSceneDestroysItselfAndStopsCreation)
{
    scenes["A"] = [] { engine::GameObject::Create("first")->AddComponent<PersistentManager>(); };
    scenes["B"] = [] { engine::GameObject::Create("second")->AddComponent<PersistentManager>(); };
    engine::SceneManager::LoadScene("A");
    PersistentManager* first = PersistentManager::Instance();
    ASSERT_NE(first, nullptr);
    // The manager has been moved out of scene A into the persistent scene, under the shared root,
    // which is why loading B does not remove it.
    EXPECT_EQ(first->gameObject()->scene(), engine::SceneManager::persistentScene());
    EXPECT_EQ(first->gameObject()->parentObject()->name(), "DontDestroy (Singleton)");

    engine::SceneManager::LoadScene("B");
    // Gives the duplicate's destruction a frame to finish before the search by name.
    Frame();
    EXPECT_EQ(PersistentManager::Instance(), first);
    EXPECT_EQ(engine::GameObject::Find("second"), nullptr);
    EXPECT_EQ(first->inits, 1);

    // The duplicate's destruction marked the kind as quitting: nothing new is made any more.
    engine::Object::Destroy(first->gameObject());
    Frame();
    EXPECT_FALSE(PersistentManager::HasInstance());
    EXPECT_EQ(PersistentManager::Instance(), nullptr);
}

TEST_F(ManagerBasesTest, CreatedFromNothingUnderTheRoot)
{
    // Asked before the getter, which would create the manager and hide that none existed.
    EXPECT_FALSE(PersistentManager::HasInstance());
    PersistentManager* made = PersistentManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "PersistentManager (Singleton)");
    EXPECT_EQ(made->inits, 1) << "the creation handler runs inside the creation";
    EXPECT_TRUE(IsUnderPersistentRoot(made->gameObject()));
    EXPECT_EQ(DontDestroy::Instance()->name(), "DontDestroy (Singleton)");
    EXPECT_EQ(DontDestroy::Instance()->transform()->parent(), nullptr) << "the root is never its own child";
    EXPECT_EQ(PersistentManager::Instance(), made);
    // Repeated calls of the getter must not leave a second object behind.
    EXPECT_EQ(engine::Object::FindObjectsOfType<PersistentManager>().size(), 1u);

    // It survives a single-mode load.
    engine::SceneManager::LoadScene("Town");
    Frame();
    EXPECT_EQ(PersistentManager::Instance(), made);
}

TEST_F(ManagerBasesTest, CreatedFromTemplateWithItsFields)
{
    TemplatedManager* made = TemplatedManager::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "Templated Manager");
    // The member starts at 0, so 42 can only come from the template, as does the name with a space
    // in it.
    EXPECT_EQ(made->value, 42);
    EXPECT_TRUE(IsUnderPersistentRoot(made->gameObject()));
}

TEST_F(ManagerBasesTest, WhiteListFollowsLoadsAndUnloads)
{
    scenes["Museum"] = [] {
        auto* m = engine::GameObject::Create("museum manager")->AddComponent<MuseumOnly>();
        m->scenePermission = MuseumOnly::ScenePermission::WhiteList;
        // The empty and the repeated name are there on purpose: the list has to work with both.
        m->sceneSelection = {"", "Museum", "Museum"};
    };
    engine::SceneManager::LoadScene("Museum");
    ASSERT_TRUE(MuseumOnly::HasInstance());
    engine::SceneManager::LoadScene("Town", engine::LoadSceneMode::Additive);
    EXPECT_TRUE(MuseumOnly::HasInstance()) << "an additive load never removes a white-listed manager";
    // Unloading the scene that the list names takes the manager away at once, before a frame has
    // run.
    engine::SceneManager::UnloadScene("Museum");
    EXPECT_FALSE(MuseumOnly::HasInstance());
    Frame();

    engine::SceneManager::LoadScene("Museum");
    ASSERT_TRUE(MuseumOnly::HasInstance());
    // A single-mode load replaces Museum, so unlike the additive load above it does remove the
    // manager.
    engine::SceneManager::LoadScene("Town");
    EXPECT_FALSE(MuseumOnly::HasInstance());
    Frame();
    // HasInstance may already be false while the object still exists; the search shows that the
    // object itself is gone.
    EXPECT_TRUE(engine::Object::FindObjectsOfType<MuseumOnly>().empty());
}

TEST_F(ManagerBasesTest, BlackListLeavesWhenListedSceneArrives)
{
    scenes["Town"] = [] {
        auto* m = engine::GameObject::Create("no battle")->AddComponent<NoBattle>();
        // scenePermission is left at its default, which acts as a black list: the manager may live
        // anywhere but in Battle.
        m->sceneSelection = {"Battle"};
    };
    engine::SceneManager::LoadScene("Town");
    ASSERT_TRUE(NoBattle::HasInstance());
    engine::SceneManager::LoadScene("Battle", engine::LoadSceneMode::Additive);
    EXPECT_FALSE(NoBattle::HasInstance());
    Frame();
    EXPECT_TRUE(engine::Object::FindObjectsOfType<NoBattle>().empty());
}

TEST_F(ManagerBasesTest, SceneSpecificCopyInForbiddenSceneDestroysItself)
{
    scenes["Battle"] = [] {
        auto* m = engine::GameObject::Create("no battle")->AddComponent<NoBattle>();
        // The list is filled after AddComponent has returned, and the copy must still go, so the
        // scene check has to come after this line.
        m->sceneSelection = {"Battle"};
    };
    engine::SceneManager::LoadScene("Battle");
    EXPECT_FALSE(NoBattle::HasInstance());
    Frame();
    EXPECT_TRUE(engine::Object::FindObjectsOfType<NoBattle>().empty());
}

TEST_F(ManagerBasesTest, TemplateThatForbidsTheSceneIsSkipped)
{
    engine::SceneManager::LoadScene("Town");
    // The template does not permit Town, so the manager is made bare and gets the name built from
    // its type.
    MuseumOnlyTemplated* made = MuseumOnlyTemplated::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->name(), "MuseumOnlyTemplated (Singleton)");

    // The bare instance has to go first, or the getter would return it again instead of trying the
    // template.
    engine::Object::Destroy(made->gameObject());
    Frame();
    scenes["Museum"] = [] {};
    engine::SceneManager::LoadScene("Museum");
    MuseumOnlyTemplated* fromTemplate = MuseumOnlyTemplated::Instance();
    ASSERT_NE(fromTemplate, nullptr) << "the scene-specific getter ignores the quitting flag";
    // With Museum active the template is permitted, and the name shows that it was used.
    EXPECT_EQ(fromTemplate->name(), "Museum Only");
}

TEST_F(ManagerBasesTest, SceneInstanceFindsInactiveObject)
{
    engine::GameObject* holder = engine::GameObject::Create("holder");
    // Switched off before the component is added; on an active object the component would be
    // created right away.
    holder->SetActive(false);
    PerScene* inactive = holder->AddComponent<PerScene>();
    EXPECT_FALSE(PerScene::HasInstance()) << "not created by the engine while inactive";
    // The getter searches inactive objects too and returns this one instead of making another,
    // without running its creation.
    EXPECT_EQ(PerScene::Instance(), inactive);
    EXPECT_FALSE(inactive->created());
}

TEST_F(ManagerBasesTest, SceneInstanceCreatedFromNothingBelongsToTheScene)
{
    engine::SceneManager::LoadScene("Town");
    PerScene* made = PerScene::Instance();
    EXPECT_EQ(made->name(), "PerScene (SceneInstance)");
    // Unlike the persistent managers, this one is placed in the active scene, so the load of
    // Battle removes it.
    EXPECT_EQ(made->gameObject()->scene()->name(), "Town");
    engine::SceneManager::LoadScene("Battle");
    EXPECT_FALSE(PerScene::HasInstance());
}

TEST_F(ManagerBasesTest, DestroyingOlderSceneInstanceClearsNewerRegistration)
{
    PerScene* older = engine::GameObject::Create("older")->AddComponent<PerScene>();
    PerScene* newer = engine::GameObject::Create("newer")->AddComponent<PerScene>();
    // The later component takes over the registration from the older one.
    EXPECT_EQ(PerScene::Instance(), newer);
    engine::Object::Destroy(older->gameObject());
    Frame();
    // Destroying either instance clears the registration, even if it points to the other. This
    // must be checked before the getter, which registers the survivor again.
    EXPECT_FALSE(PerScene::HasInstance());
    EXPECT_EQ(PerScene::Instance(), newer) << "the getter finds it again";
}

} // namespace
