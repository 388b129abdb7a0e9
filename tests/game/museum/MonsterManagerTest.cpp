/*
 * Fills the monster registry from pairs of ID and asset path, looks monsters up, marks them
 * discovered and follows the discoveries through the saved record. The tests write
 * listMonsterDataPath on the shared manager before its first Initialize, since a list set later is
 * ignored. Discoveries come from DiscoverMonster or from loaded data and are read back as one
 * record per registered monster, in the order of the list.
 */
#include "game/museum/monsters/MonsterManager.h"

#include "../core/StoreTest.h"
#include "engine/core/LogCapture.h"
#include "game/core/GameManager.h"
#include "game/core/MonsterCaptured.h"

#include <string>
#include <vector>

namespace {

class MonsterManagerTest : public StoreTest {
protected:
    // The manager with a registry of three monsters in place of the shipped roster.
    static MonsterManager* ThreeMonsters()
    {
        MonsterManager* monsters = MonsterManager::Instance();
        monsters->listMonsterDataPath = {{"emberling", "Monsters/Emberling"}, {"mossback", "Monsters/Mossback"}, {"frostfin", "Monsters/Frostfin"}};
        return monsters;
    }
};

TEST_F(MonsterManagerTest, InitialiseOnceThenLookUpRegisteredMonsters)
{
    MonsterManager* monsters = ThreeMonsters();
    monsters->Initialize();
    EXPECT_TRUE(monsters->listMonsterDataPath.empty());
    // The path is one that loads, so nothing but the ignored second call can keep this ID out.
    monsters->listMonsterDataPath = {{"ghost", "Monsters/Emberling"}};
    monsters->Initialize();
    EXPECT_FALSE(monsters->IsMonsterAvailable("ghost")) << "a second Initialize adds nothing";
    ASSERT_EQ(monsters->DiscoveryList().size(), 3u);
    ASSERT_TRUE(monsters->GetMonsterData("frostfin"));
    EXPECT_EQ(monsters->GetMonsterData("frostfin")->Element(), MonsterElement::Ice);
    EXPECT_EQ(monsters->GetMonsterData("nobody"), nullptr);
    EXPECT_EQ(monsters->GetAllMonsterData().size(), 3u);
    // Comparing the pointers shows that a captured monster hands out the registry's own data
    // object, not a copy of it.
    EXPECT_EQ(MonsterCaptured("mossback", 1).MonsterData(), monsters->GetMonsterData("mossback"));
    // An unknown ID must leave no trace, and discovering the same monster twice must be harmless.
    monsters->DiscoverMonster("nobody");
    monsters->DiscoverMonster("mossback");
    monsters->DiscoverMonster("mossback");
    EXPECT_TRUE(monsters->IsMonsterDiscovered("mossback"));
    EXPECT_FALSE(monsters->IsMonsterDiscovered("nobody"));
}

TEST_F(MonsterManagerTest, DiscoveriesComeBackThroughTheSavedRecordAndDropUnregisteredIds)
{
    PlayerData_Storage saved;
    // One ID is in the registry and one is not, so the load has a record to keep and a record to
    // drop.
    saved.dictMonsterDiscover = {{"emberling", true}, {"retired", true}};
    PutText(PlayerRecordCodec::Write(saved));
    MakeStore();
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The list has to be in place before the frames run, because this test leaves initialising and
    // loading to them.
    MonsterManager* monsters = ThreeMonsters();
    Frames(3);
    EXPECT_TRUE(monsters->IsMonsterDiscovered("emberling"));
    EXPECT_FALSE(monsters->IsMonsterDiscovered("frostfin"));
    // The write is built from the registry: emberling keeps its true, the two monsters absent from
    // the old record appear as false, and retired is gone.
    OfflineDataManager::Instance()->SaveAllData(true, false, false);
    EXPECT_EQ(StoredRecord().dictMonsterDiscover,
              (std::vector<SaveMonsterDiscoverData>{{"emberling", true}, {"mossback", false}, {"frostfin", false}}));
}

TEST_F(MonsterManagerTest, LoadBeforeInitialiseFindsNothingYetCountsAsLoaded)
{
    MakeStore();
    Frames();
    OfflineDataManager::Instance()->monsterDiscoverDataList = {{"emberling", true}};
    MonsterManager* monsters = MonsterManager::Instance();
    // With nothing registered yet the saved discovery matches no monster, and the load still
    // counts as done. The second Load therefore changes nothing, which is why Initialize has to
    // come first.
    monsters->Load();
    monsters->Initialize();
    monsters->Load();
    EXPECT_FALSE(monsters->IsMonsterDiscovered("emberling"));
}

TEST_F(MonsterManagerTest, ASecondEntryOfAnIdIsRefusedAndKeepsOneDiscoveryRecord)
{
    LogCapture log;
    MonsterManager* monsters = MonsterManager::Instance();
    // Entries count from 0, so the repeated ID is entry 2. It points at another monster's asset,
    // which lets the element below tell which of the two was kept.
    monsters->listMonsterDataPath = {{"mossback", "Monsters/Mossback"}, {"frostfin", "Monsters/Frostfin"}, {"mossback", "Monsters/Emberling"}};
    monsters->Initialize();
    ASSERT_EQ(monsters->DiscoveryList(), (std::vector<SaveMonsterDiscoverData>{{"mossback", false}, {"frostfin", false}}));
    EXPECT_EQ(monsters->GetMonsterData("mossback")->Element(), MonsterElement::Grass) << "the first entry stays";
    EXPECT_EQ(monsters->GetAllMonsterData().size(), 2u);
    EXPECT_TRUE(log.HasError("Managers/MonsterManager listMonsterDataPath, entry 2: the ID 'mossback' is listed twice; "
                             "'Monsters/Mossback' is kept, 'Monsters/Emberling' is refused"));
    monsters->DiscoverMonster("mossback");
    SavedModel saved;
    monsters->CollectInto(saved);
    EXPECT_EQ(saved.monsterDiscoverDataList, (std::vector<SaveMonsterDiscoverData>{{"mossback", true}, {"frostfin", false}}))
        << "one saved record per monster";
}

} // namespace
