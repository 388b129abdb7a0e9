/*
 * Reads the shipped monsters through the registry and checks them as content: numbering, texts,
 * ingredients, models, and the ingredients lying about in the town. Roster fills the registry from
 * the manager's own list and returns the data in that order. LookOf instantiates a model and
 * measures it, and the two model tests judge those measurements against fixed limits and against
 * each other. The content root has to be set before anything is read.
 */
#include "engine/content/Content.h"
#include "engine/content/SceneFiles.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/DataManager.h"
#include "game/museum/monsters/MonsterManager.h"
#include "game/player/held/PickablesScript.h"
#include "game/ui/localisation/LanguageLibraryManager.h"

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

// The shipped monster roster: its data, texts, ingredients and models, read as the game reads them.
class MonsterRosterTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Content::SetRoot(QUORVIX_CONTENT_DIR); }
    // LookOf leaves the objects it spawns in place, so ending the loop is the only tidying up done
    // here.
    void TearDown() override { engine::Loop::Shutdown(); }

    static std::vector<std::shared_ptr<MonsterDataItem>> Roster()
    {
        // Calling this again within a test is harmless, because a second Initialize adds nothing.
        MonsterManager::Instance()->Initialize();
        return MonsterManager::Instance()->GetAllMonsterData();
    }
    // True when the id has a text in every language.
    static bool HasBothTexts(const std::string& id)
    {
        const auto& library = LanguageLibraryManager::Instance()->LanguageLibrary;
        auto entry = library.find(id);
        // The number of languages comes from kLanguageCount. An entry with a text too few or too
        // many fails, just like an ID that is not in the library.
        if (entry == library.end() || entry->second.size() != LanguageLibraryManager::kLanguageCount) return false;
        // An empty text counts as a missing translation.
        for (const std::string& text : entry->second)
            if (text.empty()) return false;
        return true;
    }

    // What a player sees of a model at a glance: its size and the colour of its largest part.
    struct Look {
        // Low is the lowest corner of the box around the whole model and size is that box's
        // extent, both in world space.
        glm::vec3 low{0.0f}, size{0.0f}, colour{0.0f};
        // Renderers stays 0 when there is no prefab or it could not be instantiated, so it has to
        // be checked before the measurements mean anything.
        int renderers = 0, colliders = 0;
    };
    // Instantiates the model at the data's display-case offset under a spawn point at the origin.
    static Look LookOf(const MonsterDataItem& data)
    {
        Look look;
        auto prefab = data.Prefab();
        if (!prefab) return look;
        engine::GameObject* spawn = engine::GameObject::Create("Spawn Point");
        engine::GameObject* model = prefab->Instantiate(spawn->transform());
        if (!model) return look;
        // The spawn point is at the origin, so after this offset a world height equals the height
        // above the spawn point.
        model->transform()->SetLocalPosition(data.DisplayCasePosition());
        // The box starts inside out, so the first renderer replaces both corners. Without a
        // renderer the size would come out as -2e9.
        glm::vec3 lo(1e9f), hi(-1e9f);
        // Starts below zero so that a flat part, whose box has a volume of 0, can still supply the
        // colour.
        float largest = -1.0f;
        for (engine::MeshRenderer* renderer : model->GetComponentsInChildren<engine::MeshRenderer>(true)) {
            ++look.renderers;
            const engine::Bounds box = renderer->bounds();
            lo = glm::min(lo, box.min());
            hi = glm::max(hi, box.center + box.extents);
            const glm::vec3 size = box.size();
            // Largest goes by the volume of the bounding box: 0.4 x 0.5 x 0.4 = 0.08 wins over 0.3
            // x 0.3 x 0.3 = 0.027. A part without a material still widens the model's box but
            // cannot supply the colour.
            if (size.x * size.y * size.z > largest && renderer->sharedMaterial()) {
                largest = size.x * size.y * size.z;
                look.colour = glm::vec3(renderer->sharedMaterial()->color);
            }
        }
        look.colliders = static_cast<int>(model->GetComponentsInChildren<engine::Collider>(true).size());
        look.low = lo;
        look.size = hi - lo;
        return look;
    }
};

TEST_F(MonsterRosterTest, TwelveMonstersInDexOrderCoverEveryRarityElementOriginAndFaction)
{
    const auto roster = Roster();
    ASSERT_EQ(roster.size(), 12u);
    EXPECT_EQ(MonsterManager::Instance()->DiscoveryList().size(), 12u);
    std::set<std::string> ids;
    std::set<int> rarities, elements, origins, factions;
    for (std::size_t i = 0; i < roster.size(); ++i) {
        const MonsterDataItem& m = *roster[i];
        // The insert reports false for an ID seen before, so this line fails on a duplicate.
        EXPECT_TRUE(ids.insert(m.ItemID()).second) << m.ItemID();
        EXPECT_EQ(m.Index(), static_cast<int>(i) + 1) << m.ItemID() << ": the registry lists the monsters in dex order, numbered from 1";
        EXPECT_EQ(MonsterManager::Instance()->GetMonsterData(m.ItemID())->ItemID(), m.ItemID())
            << "a jar names its monster by the asset's own ID";
        EXPECT_FALSE(m.ItemSprite().empty()) << m.ItemID() << ": no sprite at '" << m.itemSpritePath << "'";
        EXPECT_TRUE(HasBothTexts(m.ItemNameID())) << m.ItemNameID();
        EXPECT_TRUE(HasBothTexts(m.ItemDescriptionID())) << m.ItemDescriptionID();
        rarities.insert(static_cast<int>(m.GetItemRarity()));
        elements.insert(static_cast<int>(m.Element()));
        origins.insert(static_cast<int>(m.Origin()));
        factions.insert(static_cast<int>(m.Faction()));
    }
    // The sets must match exactly: each value listed occurs at least once in the roster and no
    // other value occurs. Origins are not consecutive; they run from 0 to 2 and go on at 101.
    EXPECT_EQ(rarities, (std::set<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(elements, (std::set<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(origins, (std::set<int>{0, 1, 2, 101, 102}));
    EXPECT_EQ(factions, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST_F(MonsterRosterTest, EverySummonableMonsterNamesRegisteredIngredientsAndWhereToSummonIt)
{
    const auto roster = Roster();
    ASSERT_FALSE(roster.empty());
    int legendaries = 0, exclusives = 0;
    for (const auto& m : roster) {
        // A monster that cannot be summoned needs no ingredients and no place, so it is counted
        // and skips the checks below.
        if (m->cannotBeSummon) {
            ++exclusives;
            continue;
        }
        // A Legendary of unknown faction is held to the ordinary minimum of two ingredients. One
        // of a known faction needs exactly three, as three is also the upper limit.
        const bool legendary = m->GetItemRarity() == ItemRarity::Legendary && m->Faction() != MonsterFaction::Unknown;
        legendaries += legendary;
        EXPECT_GE(m->ListIngredients().size(), legendary ? 3u : 2u) << m->ItemID();
        EXPECT_LE(m->ListIngredients().size(), 3u) << m->ItemID() << ": the dex shows three ingredients at most";
        for (const auto& ingredient : m->ListIngredients()) {
            ASSERT_TRUE(ingredient) << m->ItemID() << ": an ingredient that does not load";
            auto registered = DataManager::Instance()->GetBuildItemData(ingredient->ItemID());
            // The path is compared as well as the ID, so an ingredient that shares a registered ID
            // but comes from another asset fails too.
            EXPECT_TRUE(registered && registered->path() == ingredient->path())
                << ingredient->ItemID() << " is not in the item list, so a bag holding it would lose it on load";
        }
        EXPECT_TRUE(HasBothTexts(m->SummonLocationID())) << m->ItemID() << ": '" << m->SummonLocationID() << "'";
        EXPECT_FALSE(m->LocationSpritePath().empty()) << m->ItemID();
        EXPECT_EQ(m->sceneSummonLocation, "Museum") << m->ItemID();
    }
    EXPECT_GE(legendaries, 1) << "a summonable Legendary of a known faction";
    EXPECT_GE(exclusives, 1) << "a monster found only outside the altar";
}

TEST_F(MonsterRosterTest, EveryModelIsMeshesWithoutCollidersStandingOnTheCaseSpawnPoint)
{
    for (const auto& m : Roster()) {
        // The model file bears the same name as the monster's sprite.
        EXPECT_EQ(m->prefabPath, "Monsters/Models/" + m->ItemSprite().name()) << m->ItemID();
        const Look look = LookOf(*m);
        // Stops the test here when nothing was drawn, because the box measured below would be
        // meaningless.
        ASSERT_GE(look.renderers, 1) << m->ItemID() << ": no model at '" << m->prefabPath << "'";
        EXPECT_EQ(look.colliders, 0) << m->ItemID() << ": a collider would push the jar or the case";
        // The display-case offset is part of this height. A model whose base lies 0.1 below its
        // own origin passes if its offset lifts it by 0.1.
        EXPECT_NEAR(look.low.y, 0.0f, 0.02f) << m->ItemID() << ": the model's base is not at the spawn point";
        EXPECT_GE(look.size.y, 0.3f) << m->ItemID();
        EXPECT_LE(look.size.y, 0.9f) << m->ItemID();
    }
}

TEST_F(MonsterRosterTest, NoTwoModelsLookAlike)
{
    struct Seen {
        std::string id;
        Look look;
    };
    std::vector<Seen> seen;
    for (const auto& m : Roster())
        if (!m->prefabPath.empty()) seen.push_back({m->ItemID(), LookOf(*m)});
    // Monsters without a model path are left out above, and this floor keeps the comparison from
    // passing on a nearly empty list.
    ASSERT_GE(seen.size(), 11u);
    // The inner index starts after the outer one, so each pair is compared once and no model is
    // compared with itself; twelve models make 66 pairs.
    for (std::size_t a = 0; a < seen.size(); ++a)
        for (std::size_t b = a + 1; b < seen.size(); ++b) {
            const Look& x = seen[a].look;
            const Look& y = seen[b].look;
            // One clear difference is enough. Two models whose colours are 0.1 apart still pass if
            // they are 0.45 and 0.6 high, since 0.15 is more than 0.1.
            const bool colour = glm::distance(x.colour, y.colour) > 0.2f;
            const bool height = std::abs(x.size.y - y.size.y) > 0.1f;
            // Takes the longer horizontal side, so a quarter turn does not pass for a difference:
            // 0.3 x 0.5 and 0.5 x 0.3 both count as 0.5.
            const bool footprint = std::abs(std::max(x.size.x, x.size.z) - std::max(y.size.x, y.size.z)) > 0.15f;
            EXPECT_TRUE(colour || height || footprint) << seen[a].id << " and " << seen[b].id << " share colour and size";
        }
}

TEST_F(MonsterRosterTest, TheTownHoldsAtLeastTwoOfEveryIngredientToPickUp)
{
    // These five are required whether or not a monster uses them; the roster then adds whatever
    // else its recipes name.
    std::set<std::string> ingredients = {"ingredient-ember-stone", "ingredient-moss-leaf", "ingredient-frost-shell", "ingredient-moon-dust",
                                         "ingredient-sun-petal"};
    for (const auto& m : Roster())
        for (const auto& ingredient : m->ListIngredients())
            if (ingredient) ingredients.insert(ingredient->ItemID());
    // Has to come before LoadScene, which finds the town through the installed scene files.
    engine::SceneFiles::Install();
    ASSERT_NE(engine::SceneManager::LoadScene("City"), nullptr);
    std::map<std::string, int> placed;
    for (PickablesScript* pickable : engine::Object::FindObjectsOfType<PickablesScript>()) {
        // A pickable that stands for no item gives the player no ingredient, so it is not counted.
        if (!pickable->itemToPlace) continue;
        const glm::vec3 at = pickable->transform()->position();
        EXPECT_LT(at.y, 0.5f) << pickable->gameObject()->name() << " is not on the ground";
        ++placed[pickable->itemToPlace->ItemID()];
    }
    // Looking up an ID that was never placed creates a count of 0, so a missing ingredient fails
    // with its name.
    for (const std::string& id : ingredients) EXPECT_GE(placed[id], 2) << id;
}

} // namespace
