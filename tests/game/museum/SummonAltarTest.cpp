/*
 * Tests a museum altar that turns an empty jar and two ingredients into a jar holding a drawn
 * monster. The first tests check recipe matching and weighted draws on bare objects, without a
 * scene. The altar fixture then writes its own content files, wires an altar by hand and lays
 * pickables on its pads; frames let the pads report to the altar, and the trigger volume starts
 * the summon or a refusal banner. Later checks depend on elapsed frames, because the summon runs
 * as a timed routine. The last test loads the shipped recipes and altar template instead and
 * checks them against the monster and item registries.
 */
#include "../../engine/core/LogCapture.h"
#include "../core/StoreTest.h"
#include "../player/HandHelpers.h"
#include "engine/animation/Animator.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/data/MonsterDataItem.h"
#include "game/data/SummonRecipeTable.h"
#include "game/museum/monsters/JarScript.h"
#include "game/museum/monsters/MonsterManager.h"
#include "game/museum/summon/ItemSlotSummon.h"
#include "game/museum/summon/OnTriggerSummon.h"
#include "game/museum/summon/SummonAreaScript.h"
#include "game/player/held/PickupPlaceScript.h"
#include "game/player/held/PlacedObjectStorage.h"
#include "support/TempDir.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Item = SummonAreaScript::Item;

// Gives a monster record with nothing but its ID set, which is enough for draws that are told
// apart by itemID.
std::shared_ptr<MonsterDataItem> Monster(const std::string& id)
{
    auto monster = std::make_shared<MonsterDataItem>();
    monster->itemID = id;
    return monster;
}

TEST(SummonRecipeMatchTest, TheSlotsMustHoldTheRecipesItemsInAnyOrder)
{
    // The four items are default-built and so alike in content; only their pointers differ. The
    // cases below can pass only if matching goes by identity, not by comparing fields.
    const Item jar = std::make_shared<BuildSystem::BuildItem>(), stone = std::make_shared<BuildSystem::BuildItem>(),
               leaf = std::make_shared<BuildSystem::BuildItem>(), petal = std::make_shared<BuildSystem::BuildItem>();
    struct Case {
        std::vector<Item> recipe, slots;
        bool matches;
        const char* what;
    };
    // Matching counts duplicates in both directions: {jar, stone, stone} fails against {jar,
    // stone, leaf} whichever side is the recipe. A null entry pairs only with another null, and an
    // empty recipe matches nothing, not even empty slots, so a blank table row cannot be summoned.
    const Case cases[] = {
        {{jar, stone, leaf}, {jar, stone, leaf}, true, "the same order"},
        {{jar, stone, leaf}, {jar, leaf, stone}, true, "ingredients swapped"},
        {{jar, stone, leaf}, {jar, stone, nullptr}, false, "an ingredient missing"},
        {{jar, stone, leaf}, {jar, stone, leaf, petal}, false, "an extra ingredient"},
        {{jar, stone, leaf}, {jar, stone, stone}, false, "one ingredient twice"},
        {{jar, stone, stone}, {jar, stone, leaf}, false, "the recipe wants one twice"},
        {{jar, stone, leaf}, {jar, stone, petal}, false, "another ingredient"},
        {{jar, stone, nullptr}, {jar, nullptr, stone}, true, "empty entries match each other"},
        {{}, {}, false, "a recipe of no items"},
    };
    for (const Case& c : cases) EXPECT_EQ(SummonAreaScript::Matches(c.recipe, c.slots), c.matches) << c.what;
}

TEST(SummonRecipeMatchTest, OfTwoRecipesWithTheSameItemsTheEarlierWins)
{
    const Item jar = std::make_shared<BuildSystem::BuildItem>(), stone = std::make_shared<BuildSystem::BuildItem>();
    auto* altar = engine::GameObject::Create("Altar")->AddComponent<SummonAreaScript>();
    altar->recipeTable = std::make_shared<SummonRecipeTable>();
    altar->recipeTable->recipes.resize(3);
    // Recipe 0 has two jars and one stone, so it must not match one jar and two stones. Recipes 1
    // and 2 hold the same items in a different order and both fit, which makes the returned
    // address show that the table is searched from the front.
    altar->recipeTable->recipes[0].combinationItems = {jar, jar, stone};
    altar->recipeTable->recipes[1].combinationItems = {jar, stone, stone};
    altar->recipeTable->recipes[2].combinationItems = {stone, jar, stone};
    // The entries are set directly, so no pads, physics or frames are needed. Three stones fit
    // none of the recipes and give null.
    altar->_collectedItems = {jar, stone, stone};
    EXPECT_EQ(altar->FindMatchingRecipe(), &altar->recipeTable->recipes[1]);
    altar->_collectedItems = {stone, stone, stone};
    EXPECT_EQ(altar->FindMatchingRecipe(), nullptr);
    // This test has no fixture to tear down after it, so it shuts the engine loop down itself.
    engine::Loop::Shutdown();
}

TEST(SummonDrawTest, ADrawAtAGroupsWeightStaysInThatGroup)
{
    CombinationItemPrice recipe;
    // The weights 70 and 30 add up to 100. The first group takes draws from 0 up to and including
    // 70, the second those above 70: 70.0 gives "first", 70.01 gives "second".
    recipe.ListSummons = {{{Monster("first")}, 0, 70.0f, {}, 0}, {{Monster("second")}, 0, 30.0f, {}, 0}};
    struct Case {
        float r;
        const char* monster;
    };
    for (const Case& c : {Case{0.0f, "first"}, Case{70.0f, "first"}, Case{70.01f, "second"}, Case{100.0f, "second"}}) {
        auto drawn = recipe.MonsterAt(c.r);
        ASSERT_TRUE(drawn) << c.r;
        EXPECT_EQ(drawn->itemID, c.monster) << c.r;
    }
    // A draw above the sum of the weights must still return a monster rather than null.
    EXPECT_EQ(recipe.MonsterAt(100.5f)->itemID, "second") << "rounding past the top takes the last group";
}

// An altar of three pads in a content folder of its own: an empty jar and the ingredients stone,
// leaf and petal as pickables; monsters "imp" and "elf" with a model, "ghost" without one.
class SummonAltarTest : public StoreTest {
protected:
    // Order matters here: the content files are written before the root points at them, the
    // monster list is filled before Initialize, and the items are loaded before the altar and its
    // recipes use them. A fatal assertion in SetUp makes the test framework skip the test body.
    void SetUp() override
    {
        Write("Items/Jar.json", ItemText("jar", "Jar", "Templates/Jar"));
        // Only the jar's template carries a JarScript; the ingredients get the bare body. That
        // difference is what lets a recipe starting with an ingredient be refused.
        Write("Templates/Jar.json", R"({"name": "Jar", "components": [)" + Body("Items/Jar") +
                                        R"(, {"type": "JarScript", "fields": {}}], "children": [{"name": "Inside"}]})");
        for (const char* name : {"Stone", "Leaf", "Petal"}) {
            Write(std::string("Items/") + name + ".json", ItemText(name, "Essence", std::string("Templates/") + name));
            Write(std::string("Templates/") + name + ".json",
                  std::string(R"({"name": ")") + name + R"(", "components": [)" + Body(std::string("Items/") + name) + "]}");
        }
        // The height 0.5 and scale 0.4 are checked later: the model keeps that height while it
        // shows on the spawner, and that scale inside the jar.
        Write("Models/Imp.json", R"({"name": "Imp Model", "transform": {"position": [0, 0.5, 0], "scale": [0.4, 0.4, 0.4]}})");
        Write("Monsters/imp.json", MonsterText("imp", "Models/Imp"));
        Write("Monsters/elf.json", MonsterText("elf", "Models/Imp"));
        Write("Monsters/ghost.json", MonsterText("ghost", ""));
        engine::Content::SetRoot(folder.Path(""));

        MakeStore();
        GameManager::Instance();
        MonsterManager* monsters = MonsterManager::Instance();
        // AddRecipe looks monsters up by these IDs, so a new test monster needs an entry here as
        // well as a file.
        monsters->listMonsterDataPath = {{"imp", "Monsters/imp"}, {"elf", "Monsters/elf"}, {"ghost", "Monsters/ghost"}};
        monsters->Initialize();
        // The seeded test expects the new jar under this storage's objectParent, so the storage
        // must exist before any summon ends.
        engine::GameObject::Create("Placed Objects")->AddComponent<PlacedObjectStorage>()->saveGroundObjInThisScene = true;

        std::string why;
        // The tests compare these pointers with what the pads report. This works because loading
        // the same path again, as the pickable's itemToPlace does, yields the same shared object.
        jar = engine::Assets::Load<BuildSystem::BuildItem>("Items/Jar", why);
        stone = engine::Assets::Load<BuildSystem::BuildItem>("Items/Stone", why);
        leaf = engine::Assets::Load<BuildSystem::BuildItem>("Items/Leaf", why);
        petal = engine::Assets::Load<BuildSystem::BuildItem>("Items/Petal", why);
        ASSERT_TRUE(jar && stone && leaf && petal) << why;
        BuildAltar();
        // Six frames let the altar start and size its entries; laying items before that would race
        // with the reset.
        RunSeconds(0.1f);
        ASSERT_EQ(altar->_collectedItems.size(), 3u) << "the entries are reset once the game has loaded";
    }
    // The base fixture is torn down first, then the assets loaded from the temporary folder are
    // dropped and the content root is put back. Without the last two steps, SummonContentTest
    // could be served this fixture's files instead of the shipped ones.
    void TearDown() override
    {
        StoreTest::TearDown();
        engine::Assets::UnloadAll();
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
    }

    // The arguments are pasted into the JSON without escaping, so they must not contain quotes or
    // backslashes.
    static std::string ItemText(const std::string& id, const std::string& bag, const std::string& prefab)
    {
        return R"({"type": "BuildItem", "fields": {"itemID": ")" + id + R"(", "itemBagType": ")" + bag + R"(", "prefabPath": ")" + prefab +
               R"("}})";
    }
    // Returns three component objects separated by commas, without the enclosing brackets, so that
    // a caller can append more, as the jar does with its JarScript.
    static std::string Body(const std::string& item)
    {
        return R"({"type": "BoxCollider", "fields": {"size": [0.3, 0.3, 0.3]}}, {"type": "Rigidbody", "fields": {"isKinematic": true}},
                  {"type": "PickablesScript", "fields": {"itemToPlace": ")" +
               item + R"("}})";
    }
    static std::string MonsterText(const std::string& id, const std::string& prefab)
    {
        // The jar position's height of 0.1 is where the seeded test expects the model to sit
        // inside the finished jar.
        return R"({"type": "MonsterDataItem", "fields": {"itemID": ")" + id + R"(", "prefabPath": ")" + prefab +
               R"(", "_jarPosition": [0, 0.1, 0]}})";
    }
    void Write(const std::string& path, const std::string& text)
    {
        fs::create_directories(fs::path(folder.Path(path)).parent_path());
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement and can be loaded straight away.
        std::ofstream(folder.Path(path)) << text;
    }

    // The altar at (10, 0, 10): pads at x 8, 10 and 12, the spawner at local (3, 1, 4).
    void BuildAltar()
    {
        engine::GameObject* root = engine::GameObject::Create("Altar");
        // The root stays inactive until the spawner, volume, pads and recipe table are wired, so
        // its components first become active with their references in place.
        root->SetActive(false);
        root->transform()->SetPosition({10, 0, 10});
        altar = root->AddComponent<SummonAreaScript>();
        engine::GameObject* spawner = engine::GameObject::Create("Spawner");
        spawner->transform()->SetParent(root->transform(), false);
        // Added to the root's (10, 0, 10), this puts the spawner at (13, 1, 14) in the world, the
        // x and z that the seeded test expects of the model.
        spawner->transform()->SetLocalPosition({3, 1, 4});
        altar->_spawner = spawner->transform();
        engine::GameObject* volume = engine::GameObject::Create("Interact");
        volume->transform()->SetParent(root->transform(), false);
        trigger = volume->AddComponent<OnTriggerSummon>();
        trigger->summonScript = altar;
        altar->_colliderScientist = volume;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* pad = engine::GameObject::Create("Pad " + std::to_string(i));
            pad->transform()->SetParent(root->transform(), false);
            // For i = 0, 1, 2 the local x is -2, 0, 2, which gives world x 8, 10 and 12. The pads
            // are 2 m apart, so a 0.3 m item at the centre of one does not reach the next.
            pad->transform()->SetLocalPosition({-2.0f + 2.0f * static_cast<float>(i), 0.5f, 0});
            auto* box = pad->AddComponent<engine::BoxCollider>();
            box->SetIsTrigger(true);
            auto* slot = pad->AddComponent<ItemSlotSummon>();
            slot->summonScript = altar;
            slot->index = i;
            // The slot's index and its place in this array must agree, since the index says which
            // collected entry the pad fills.
            altar->_itemSlots[static_cast<std::size_t>(i)] = slot;
        }
        altar->particleRing = root->AddComponent<engine::ParticleSystem>();
        // A looping ring does not end by itself, so finding it stopped after a summon shows that
        // the altar stopped it.
        altar->particleRing->loop = true;
        altar->summonAnim = root->AddComponent<engine::Animator>();
        altar->summonAnim->parameters = {"isSummon"};
        altar->recipeTable = std::make_shared<SummonRecipeTable>();
        root->SetActive(true);
    }
    // Adds a recipe of the three items and the groups (monster IDs and weights).
    void AddRecipe(std::vector<Item> items, std::vector<std::pair<std::vector<std::string>, float>> groups)
    {
        CombinationItemPrice recipe;
        recipe.combinationItems = std::move(items);
        for (auto& [ids, weight] : groups) {
            ProbabilityMonsterSummonGroup group;
            // The IDs must be among those registered in SetUp: imp, elf or ghost.
            for (const std::string& id : ids) group.ListMonsterSummons.push_back(MonsterManager::Instance()->GetMonsterData(id));
            group.trueProbability = weight;
            recipe.ListSummons.push_back(std::move(group));
        }
        altar->recipeTable->recipes.push_back(std::move(recipe));
    }
    // A new pickable of the template laid on the pad.
    engine::GameObject* Lay(const std::string& templatePath, int pad)
    {
        std::string why;
        auto made = engine::Assets::LoadTemplate(templatePath, why)->Instantiate();
        made->transform()->SetPosition(altar->_itemSlots[static_cast<std::size_t>(pad)]->transform()->position());
        // The pad learns of the item through its trigger, so physics needs a few frames before the
        // altar's entry can be checked.
        RunSeconds(0.1f);
        return made;
    }
    // Lays the empty jar, the stone and the leaf on pads 0, 1 and 2.
    std::vector<engine::Ref<engine::GameObject>> LayJarStoneLeaf()
    {
        // A braced list is evaluated left to right, so the pads are filled in the order 0, 1, 2
        // and the returned references keep that order.
        return {Lay("Templates/Jar", 0), Lay("Templates/Stone", 1), Lay("Templates/Leaf", 2)};
    }
    // Time is counted in whole frames at 60 a second: 2.55 s gives 153 frames. Adding 0.5 before
    // the cast rounds to the nearest frame, so a product just below a whole number does not lose
    // one.
    static void RunSeconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
    static long Alive(const std::vector<engine::Ref<engine::GameObject>>& objects)
    {
        // A reference turns false once its object is destroyed, so this counts the items that have
        // not been consumed.
        return std::count_if(objects.begin(), objects.end(), [](const auto& o) { return static_cast<bool>(o); });
    }
    // The jars that hold a monster.
    static std::vector<JarScript*> FullJars()
    {
        std::vector<JarScript*> full;
        for (JarScript* jar : engine::Object::FindObjectsOfType<JarScript>())
            if (!jar->monsterCaptured.IsEmpty()) full.push_back(jar);
        return full;
    }

    support::TempDir folder;
    Item jar, stone, leaf, petal;
    SummonAreaScript* altar = nullptr;
    OnTriggerSummon* trigger = nullptr;
    // Declared before bannersJoin, which holds its address. Members are destroyed in reverse
    // order, so the registration ends while the recorder still exists.
    BannerRecorder banners;
    Registration<PlayerNotices>::Handle bannersJoin{&banners};
};

TEST_F(SummonAltarTest, PadsTakeWhatIsLaidOnThemAndTheVolumeOpensWhenAllAreFull)
{
    EXPECT_FALSE(altar->_colliderScientist->activeSelf());
    auto laid = LayJarStoneLeaf();
    EXPECT_EQ(altar->_collectedItems, (std::vector<Item>{jar, stone, leaf}));
    EXPECT_TRUE(altar->_colliderScientist->activeSelf());

    // Moving the item away from the pad must clear that one entry and leave its neighbours as they
    // are.
    laid[1]->transform()->SetPosition({-30, 0, -30});
    RunSeconds(0.1f);
    EXPECT_EQ(altar->_collectedItems, (std::vector<Item>{jar, nullptr, leaf})) << "the stone left its pad";
    // The petal stays on the pad while the leaf is laid over it. The pad must remember only the
    // latest item; otherwise the petal's exit further down would clear the leaf's entry.
    auto petalOnPad = Lay("Templates/Petal", 1);
    Lay("Templates/Leaf", 1);
    EXPECT_EQ(altar->_collectedItems[1], leaf) << "a second item takes the pad over";
    petalOnPad->transform()->SetPosition({-30, 0, -30});
    RunSeconds(0.1f);
    EXPECT_EQ(altar->_collectedItems[1], leaf) << "the forgotten petal leaving changes nothing";

    LogCapture log;
    auto* bare = engine::GameObject::Create("Bare")->AddComponent<PickablesScript>();
    // A pickable without an item to place is handed over directly, bypassing the pad. It must be
    // logged and must not overwrite the leaf already recorded.
    altar->AddItemCollected(1, bare);
    EXPECT_EQ(altar->_collectedItems[1], leaf);
    const auto lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("No Build!") != l.npos; }));
}

TEST_F(SummonAltarTest, RefusalsShowTheirBannerAndConsumeNothing)
{
    struct Case {
        const char* what;
        std::vector<const char*> pads;
        std::vector<std::string> drawn;
        const char* banner;
    };
    const Case cases[] = {
        {"nothing laid", {}, {"imp"}, "popup-not-enough-item"},
        {"no recipe of these items", {"Templates/Jar", "Templates/Stone", "Templates/Petal"}, {"imp"}, "popup-combination-fail"},
        {"the jar off its pad", {"Templates/Stone", "Templates/Jar", "Templates/Leaf"}, {"imp"}, "popup-jar-not-in-position"},
        {"a full jar", {"Templates/Jar", "Templates/Stone", "Templates/Leaf"}, {"imp"}, "popup-jar-not-in-position"},
        {"a monster without a model", {"Templates/Jar", "Templates/Stone", "Templates/Leaf"}, {"ghost"}, "popup-combination-fail"},
    };
    for (const Case& c : cases) {
        altar->recipeTable->recipes.clear();
        AddRecipe({jar, stone, leaf}, {{c.drawn, 1.0f}});
        // This recipe holds the same items but starts with the stone. The earlier one wins, so the
        // expected banners are those of the recipe that starts with the jar.
        AddRecipe({stone, jar, leaf}, {{c.drawn, 1.0f}});
        std::vector<engine::Ref<engine::GameObject>> laid;
        for (std::size_t pad = 0; pad < c.pads.size(); ++pad) laid.push_back(Lay(c.pads[pad], static_cast<int>(pad)));
        // The jar is filled only after it has been laid, so the pad has already accepted it and
        // the refusal has to come from the check made at the summon.
        if (std::string(c.what) == "a full jar") laid[0]->GetComponent<JarScript>()->monsterCaptured = MonsterCaptured("elf", 1);
        // Cleared for each case, so the comparison below sees exactly one banner, the one this
        // Execute raised.
        banners.banners.clear();
        LogCapture log;
        trigger->Execute();
        EXPECT_EQ(banners.banners, std::vector<std::string>{c.banner}) << c.what;
        const auto lines = log.lines();
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("'duck'") != l.npos; })) << c.what;
        // A full summon is over after about 10 s, as the seeded test shows. Waiting 11 s would
        // expose a routine that started in spite of the banner.
        RunSeconds(11.0f);
        EXPECT_FALSE(altar->isSummoning) << c.what;
        EXPECT_EQ(Alive(laid), static_cast<long>(laid.size())) << c.what << ": nothing is consumed";
        // In the full-jar case the one jar found is the one laid by the test; in the others a full
        // jar would mean that a summon went through.
        EXPECT_EQ(FullJars().size(), std::string(c.what) == "a full jar" ? 1u : 0u) << c.what;
        // The next case needs bare pads: the objects are destroyed, a few frames pass and the
        // altar is reset before new items are laid.
        for (auto& object : laid) engine::Object::Destroy(object.get());
        RunSeconds(0.1f);
        altar->ResetRacik();
    }
}

TEST_F(SummonAltarTest, ASeededSummonPutsTheDrawnMonsterInANewTierOneJar)
{
    AddRecipe({jar, stone, leaf}, {{{"imp"}, 50.0f}, {{"elf"}, 50.0f}});
    auto laid = LayJarStoneLeaf();
    // The generator is seeded, rolled once to learn the result, then seeded again so that the
    // altar's own roll repeats it. Anything drawing a random number between the second seeding and
    // that roll would make the expectation wrong.
    engine::Random::InitState(11);
    const std::string expected = altar->recipeTable->recipes[0].RollMonster()->itemID;
    engine::Random::InitState(11);

    trigger->Execute();
    ASSERT_TRUE(altar->isSummoning);
    EXPECT_FALSE(altar->_colliderScientist->activeSelf());
    EXPECT_EQ(Alive(laid), 3) << "nothing is consumed before the routine's waits";
    // A second request during the routine must be ignored; the single full jar counted at the end
    // proves it.
    altar->TrySummon();
    // The waits add up from the start of the routine: 1.4 s here, then 2.4 s, 4.95 s and 5.1 s.
    // The last two bracket the monster's appearance at 5 s, so a change to the routine's timing
    // has to be followed here.
    RunSeconds(1.4f);
    ASSERT_TRUE(laid[1]) << "an ingredient is consumed only with the jar";
    EXPECT_NEAR(laid[1]->transform()->localScale().x, 0.0f, 1e-4f) << "the first ingredient shrinks away after a second";
    EXPECT_NEAR(laid[2]->transform()->localScale().x, 1.0f, 1e-4f);
    RunSeconds(1.0f);
    EXPECT_NEAR(laid[2]->transform()->localScale().x, 0.0f, 1e-4f);
    RunSeconds(2.55f);
    EXPECT_EQ(altar->_spawner->childCount(), 0) << "not before 5 s";
    RunSeconds(0.15f);
    EXPECT_TRUE(altar->particleRing->isPlaying());
    ASSERT_EQ(altar->_spawner->childCount(), 1) << "the monster shows on the spawner after 5 s";
    engine::Transform* model = altar->_spawner->GetChild(0);
    EXPECT_NEAR(model->position().x, 13.0f, 1e-4f);
    EXPECT_NEAR(model->position().z, 14.0f, 1e-4f);
    // The spawner is at height 1, yet the model stays at the 0.5 of its own file: only x and z are
    // taken from the spawner.
    EXPECT_NEAR(model->position().y, 0.5f, 1e-4f) << "the model keeps its own world height";
    EXPECT_NEAR(model->localPosition().x, 0.0f, 1e-4f);
    EXPECT_NEAR(model->localPosition().z, 0.0f, 1e-4f);

    // This brings the total to 10.1 s, by which time the routine must have ended and swapped the
    // laid items for the new jar.
    RunSeconds(5.0f);
    EXPECT_FALSE(altar->isSummoning);
    EXPECT_EQ(Alive(laid), 0) << "the empty jar and the ingredients are consumed";
    EXPECT_FALSE(altar->particleRing->isPlaying());
    EXPECT_TRUE(altar->summonAnim->GetBool("isSummon"));
    const auto full = FullJars();
    ASSERT_EQ(full.size(), 1u) << "one jar, though the routine was asked twice";
    // The saved text is the monster's ID, a bar and the tier, so here either "imp|1" or "elf|1".
    EXPECT_EQ(full[0]->GetItemProperties(), expected + "|1");
    ASSERT_TRUE(full[0]->monsterModel());
    EXPECT_EQ(full[0]->monsterModel()->transform()->parent(), full[0]->transform());
    EXPECT_NEAR(full[0]->monsterModel()->transform()->localScale().x, 0.4f, 1e-4f);
    EXPECT_NEAR(full[0]->monsterModel()->transform()->localPosition().y, 0.1f, 1e-4f);
    EXPECT_EQ(full[0]->transform()->parent(), PlacedObjectStorage::Instance()->objectParent.get()) << "the save keeps the jar";
    EXPECT_EQ(altar->_collectedItems, (std::vector<Item>{nullptr, nullptr, nullptr}));
}

TEST_F(SummonAltarTest, ASummonCutShortGivesEveryItemBackAndMakesNoJar)
{
    AddRecipe({jar, stone, leaf}, {{{"imp"}, 1.0f}});
    auto laid = LayJarStoneLeaf();
    trigger->Execute();
    altar->TrySummon(); // a second ask while it runs changes nothing
    // At 5.3 s both ingredients have shrunk to nothing and the monster is out, but the jar is not
    // made yet. The cut therefore has the most to undo.
    RunSeconds(5.3f);
    ASSERT_EQ(altar->_spawner->childCount(), 1) << "the monster shows before the cut";

    // Deactivating the altar's object is what interrupts the routine; the cleanup has to happen
    // then, since the routine will not reach its end.
    altar->gameObject()->SetActive(false);
    RunSeconds(0.1f);
    EXPECT_FALSE(altar->isSummoning);
    EXPECT_EQ(altar->_spawner->childCount(), 0) << "the model goes";
    ASSERT_EQ(Alive(laid), 3);
    for (const auto& item : laid) {
        // The ingredients were at scale 0 when the cut came, so a scale of 1 shows that they were
        // restored and not merely left alive.
        EXPECT_NEAR(item->transform()->localScale().x, 1.0f, 1e-4f) << item->name();
        EXPECT_EQ(item->layer(), PickupPlaceScript::kPickableLayer) << item->name();
    }
    altar->gameObject()->SetActive(true);
    // The cut routine had less than 5 s left, so 8 s is enough to reveal it if reactivation
    // resumed it.
    RunSeconds(8.0f);
    EXPECT_TRUE(FullJars().empty());
    EXPECT_EQ(Alive(laid), 3) << "the cut routine does not come back";
}

TEST_F(SummonAltarTest, ARecipeWhoseFirstItemMakesNoJarIsRefusedAndConsumesNothing)
{
    // The laid items match, since order does not count, but the recipe's first entry decides the
    // jar to be made. Here that is the stone, whose template has no JarScript, so the summon is
    // refused although a proper jar lies on pad 0.
    AddRecipe({stone, jar, leaf}, {{{"imp"}, 1.0f}});
    auto laid = LayJarStoneLeaf();
    LogCapture log;
    trigger->Execute();
    EXPECT_EQ(banners.banners, std::vector<std::string>{"popup-combination-fail"});
    const auto lines = log.lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& l) { return l.find("makes no jar") != l.npos; }));
    RunSeconds(11.0f);
    EXPECT_EQ(Alive(laid), 3);
    EXPECT_TRUE(FullJars().empty());
}

// The shipped recipes and altar: a jar and two ingredients per recipe, every summonable monster of the
// registry in a group and no other, the altar's pads and volume wired to it.
class SummonContentTest : public StoreTest {};

TEST_F(SummonContentTest, TheShippedRecipesGiveEverySummonableMonsterFromAJarAndTwoIngredients)
{
    // Starts capturing before anything is loaded, so the check at the end covers messages from the
    // registry, the recipes and the altar template alike.
    LogCapture log;
    MonsterManager::Instance()->Initialize();
    std::string why;
    auto table = engine::Assets::Load<SummonRecipeTable>("Summon/Recipes", why);
    ASSERT_TRUE(table) << why;
    ASSERT_EQ(table->recipes.size(), 3u);
    for (const CombinationItemPrice& recipe : table->recipes) {
        ASSERT_EQ(recipe.combinationItems.size(), 3u);
        // The jar has to be the first entry, because the altar refuses a recipe whose first item
        // makes no jar.
        EXPECT_EQ(recipe.combinationItems[0]->ItemID(), "jar");
        for (std::size_t i = 1; i < 3; ++i) {
            const Item& ingredient = recipe.combinationItems[i];
            // Searching backwards from position 0 can only match at the start, so a result of 0
            // means the ID begins with the prefix.
            EXPECT_EQ(ingredient->ItemID().rfind("ingredient-", 0), 0u) << ingredient->ItemID();
            EXPECT_TRUE(ingredient->Prefab()) << ingredient->ItemID();
            EXPECT_TRUE(DataManager::Instance()->GetBuildItemData(ingredient->ItemID())) << ingredient->ItemID() << " is not registered";
        }
        for (const ProbabilityMonsterSummonGroup& group : recipe.ListSummons)
            for (const auto& monster : group.ListMonsterSummons)
                EXPECT_TRUE(MonsterManager::Instance()->GetMonsterData(monster->itemID)) << monster->itemID << " is not registered";
    }
    // The loop above checks that each monster in a recipe is registered; this one goes the other
    // way. A registered monster must have a chance above 0 in at least one recipe exactly when it
    // is not marked cannotBeSummon, so adding a monster calls for a recipe entry or the mark.
    for (const auto& monster : MonsterManager::Instance()->GetAllMonsterData()) {
        const bool given = std::any_of(table->recipes.begin(), table->recipes.end(),
                                       [&](const CombinationItemPrice& recipe) { return recipe.ChanceOf(monster->itemID) > 0.0f; });
        EXPECT_EQ(given, !monster->cannotBeSummon) << monster->itemID;
    }

    engine::GameObject* placed = engine::Assets::LoadTemplate("Museum/Summoning Altar", why)->Instantiate();
    auto* altar = placed->GetComponent<SummonAreaScript>();
    ASSERT_TRUE(altar);
    // Compares pointers: the template must refer to the very table loaded above, not to a copy or
    // another table.
    EXPECT_EQ(altar->recipeTable, table);
    ASSERT_EQ(altar->_itemSlots.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(altar->_itemSlots[static_cast<std::size_t>(i)]);
        // Each pad must carry its own position as index and point back to this altar; swapped
        // indices would record items under the wrong pad.
        EXPECT_EQ(altar->_itemSlots[static_cast<std::size_t>(i)]->index, i);
        EXPECT_EQ(altar->_itemSlots[static_cast<std::size_t>(i)]->summonScript.get(), altar);
    }
    ASSERT_TRUE(altar->_spawner && altar->_colliderScientist && altar->summonAnim && altar->particleRing);
    EXPECT_TRUE(altar->summonAnim->HasParameter("isSummon"));
    auto* trigger = altar->_colliderScientist->GetComponent<OnTriggerSummon>();
    ASSERT_TRUE(trigger);
    EXPECT_EQ(trigger->summonScript.get(), altar);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty log.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
    engine::Assets::UnloadAll();
}

} // namespace
