#include "game/museum/monsters/MonsterManager.h"

#include "../core/StoreTest.h"
#include "game/core/GameManager.h"
#include "game/core/MonsterCaptured.h"

#include <string>
#include <vector>

namespace {

class MonsterManagerTest : public StoreTest {};

TEST_F(MonsterManagerTest, InitialiseOnceThenLookUpRegisteredMonsters)
{
    MonsterManager* monsters = MonsterManager::Instance();
    monsters->Initialize();
    EXPECT_TRUE(monsters->listMonsterDataPath.empty());
    monsters->listMonsterDataPath = {{"ghost", "Monsters/Emberling"}};
    monsters->Initialize();
    EXPECT_FALSE(monsters->IsMonsterAvailable("ghost")) << "a second Initialize adds nothing";
    ASSERT_EQ(monsters->DiscoveryList().size(), 3u);
    ASSERT_TRUE(monsters->GetMonsterData("frostfin"));
    EXPECT_EQ(monsters->GetMonsterData("frostfin")->Element(), MonsterElement::Ice);
    EXPECT_EQ(monsters->GetMonsterData("nobody"), nullptr);
    EXPECT_EQ(monsters->GetAllMonsterData().size(), 3u);
    EXPECT_EQ(MonsterCaptured("mossback", 1).MonsterData(), monsters->GetMonsterData("mossback"));
    monsters->DiscoverMonster("nobody");
    monsters->DiscoverMonster("mossback");
    monsters->DiscoverMonster("mossback");
    EXPECT_TRUE(monsters->IsMonsterDiscovered("mossback"));
    EXPECT_FALSE(monsters->IsMonsterDiscovered("nobody"));
}

TEST_F(MonsterManagerTest, DiscoveriesComeBackThroughTheSavedRecordAndDropUnregisteredIds)
{
    PlayerData_Storage saved;
    saved.dictMonsterDiscover = {{"emberling", true}, {"retired", true}};
    PutText(PlayerRecordCodec::Write(saved));
    MakeStore();
    engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    MonsterManager* monsters = MonsterManager::Instance();
    Frames(3);
    EXPECT_TRUE(monsters->IsMonsterDiscovered("emberling"));
    EXPECT_FALSE(monsters->IsMonsterDiscovered("frostfin"));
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
    monsters->Load();
    monsters->Initialize();
    monsters->Load();
    EXPECT_FALSE(monsters->IsMonsterDiscovered("emberling"));
}

} // namespace
