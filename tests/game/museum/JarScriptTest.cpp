/*
 * Checks that a jar reads its captured monster from a property text of the form monster|tier and
 * shows that monster's model inside itself. One test sets texts on bare jars and reads them back.
 * The other joins a small monster registry to the test course, then sends the same text through
 * the hand inventory and through the placed-object list, so both routes must end in a jar whose
 * model hangs at the registry's jar position.
 */
#include "game/museum/monsters/JarScript.h"

#include "../core/StoreTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/DataManager.h"
#include "game/data/MonsterDataItem.h"
#include "game/interface/MonsterRegistry.h"
#include "game/items/inventory/InventoryManager.h"
#include "game/player/held/PickupPlaceScript.h"
#include "game/player/held/PlacedObjectStorage.h"
#include "support/TestCourseScene.h"

#include <memory>
#include <string>

namespace {

class JarScriptTest : public StoreTest {};

TEST_F(JarScriptTest, ThePropertyTextCarriesTheMonsterAndATextNamingNoneChangesNothing)
{
    struct Case {
        std::string given, kept;
    };
    // A text is taken when it has a monster and a tier of plain digits in range: 5 is kept, while
    // 0, 9, a space or a trailing letter leave the jar as it was. Fields after the second are
    // dropped, so mossback|2|x reads back as mossback|2.
    const Case cases[] = {
        {"mossback|3", "mossback|3"},
        {"frostfin|5", "frostfin|5"},
        {"", "emberling|1"},
        {"mossback", "emberling|1"},
        {"mossback|9", "emberling|1"},
        {"|2", "emberling|1"},
        {"mossback|x", "emberling|1"},
        {"mossback|", "emberling|1"},
        {"mossback|2x", "emberling|1"},
        {"mossback| 2", "emberling|1"},
        {"mossback|0", "emberling|1"},
        {"mossback|-1", "emberling|1"},
        {"mossback|99999999999", "emberling|1"},
        {"|", "emberling|1"},
        {"mossback|2|x", "mossback|2"},
    };
    for (const Case& c : cases) {
        auto* jar = engine::GameObject::Create("Jar")->AddComponent<JarScript>();
        // The jar already holds a monster, so a refused text shows up as emberling|1 and cannot be
        // confused with a text that emptied the jar.
        jar->monsterCaptured = MonsterCaptured("emberling", 1);
        jar->SetItemProperties(c.given);
        EXPECT_EQ(jar->GetItemProperties(), c.kept) << c.given;
    }
    auto* empty = engine::GameObject::Create("Empty Jar")->AddComponent<JarScript>();
    EXPECT_EQ(empty->GetItemProperties(), "");
    empty->SpawnMonster();
    EXPECT_EQ(empty->monsterModel(), nullptr) << "an empty jar shows no monster";
}

// Mossback with a stand-in model (the vase's placement ghost) at a jar position of (0, 0.1, 0).
class ModelMonsters : public MonsterRegistry {
public:
    ModelMonsters()
    {
        mossback->itemID = "mossback";
        mossback->prefabPath = "Items/Ghosts/Vase Ghost";
        mossback->_jarPosition = {0.0f, 0.1f, 0.0f};
    }
    std::shared_ptr<MonsterDataItem> GetMonsterData(const std::string& monsterID) override
    {
        // Other ids get null, so mossback is the one monster with a model here.
        return monsterID == "mossback" ? mossback : nullptr;
    }
    std::shared_ptr<MonsterDataItem> mossback = std::make_shared<MonsterDataItem>();
};

// The test course's hand and placed objects, with the monsters above.
class JarModelTest : public TestCourseScene {
protected:
    void LoadCourse() override
    {
        TestCourseScene::LoadCourse();
        monstersJoin.Join(&monsters);
    }
    // The monster's model of the object's jar lies at its jar position under the jar's spawn point.
    static void ExpectModelInside(engine::GameObject* object, const std::string& what)
    {
        ASSERT_NE(object, nullptr) << what;
        engine::GameObject* model = object->GetComponent<JarScript>()->monsterModel();
        ASSERT_NE(model, nullptr) << what;
        EXPECT_EQ(model->transform()->parent()->gameObject()->name(), "Monster Spawn") << what;
        EXPECT_EQ(model->transform()->parent()->parent(), object->transform()) << what;
        EXPECT_EQ(model->transform()->localPosition(), glm::vec3(0.0f, 0.1f, 0.0f)) << what;
    }

    ModelMonsters monsters;
    // Declared after the monsters, so it is destroyed before the registry it points to.
    Registration<MonsterRegistry>::Handle monstersJoin;
};

TEST_F(JarModelTest, AJarHoldingAMonsterShowsItsModelInsideInTheHandAndOnTheGround)
{
    auto* hand = engine::Object::FindObjectOfType<PickupPlaceScript>();
    ASSERT_NE(hand, nullptr);
    for (const char* itemID : {"jar", "jar-sealed"}) {
        auto item = DataManager::Instance()->GetBuildItemData(itemID);
        InventoryManager::Instance()->AddItemToSlot(item, 0, "mossback|2", InventoryType::Hand, ItemChangeSource::System);
        Run(2);
        ExpectModelInside(hand->handItems[0].get(), std::string(itemID) + " in the hand");
        InventoryManager::Instance()->DestroyItem(0, InventoryType::Hand, ItemChangeSource::System);

        PlacedObjectStorage* storage = PlacedObjectStorage::Instance();
        storage->LoadListGroundedItem({{itemID, {1.0f, 0.3f, 1.0f}, {0.0f, 0.0f, 0.0f}, "mossback|2"}});
        Run(2);
        engine::GameObject* lying = nullptr;
        // The jar is found by its text alone. If none matches, lying stays null and the helper's
        // assertion reports it, but that assertion leaves just the helper, so the test runs on and
        // needs its own null check before the destroy.
        for (JarScript* jar : storage->gameObject()->GetComponentsInChildren<JarScript>())
            if (jar->GetItemProperties() == "mossback|2") lying = jar->gameObject();
        ExpectModelInside(lying, std::string(itemID) + " on the ground");
        if (lying) engine::Object::Destroy(lying);
        Run(1);
    }
}

} // namespace
