/*
 * Takes a research station through whole researches: jars enter and leave its table by AddItem and
 * RemoveItem, Execute checks the last jar lying there, and about five seconds later the monster is
 * discovered, Lp is paid and the achievement moves on. The fixture builds the station and its
 * managers by hand and records the banners and feed lines. The tests then step time forward in
 * frames and read the outcome from the notices, the balance, the registry and the stored record.
 */
#include "game/museum/research/MonsterResearchScript.h"

#include "../core/StoreTest.h"
#include "engine/animation/Animator.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/GameManager.h"
#include "game/data/MonsterDataItem.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"
#include "game/museum/achievements/AchievementManager.h"
#include "game/museum/monsters/JarScript.h"
#include "game/museum/monsters/MonsterManager.h"
#include "game/player/controller/PlayerScript.h"
#include "game/player/held/PickablesScript.h"
#include "game/player/held/PickupPlaceScript.h"
#include "support/RewardFakes.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// A loaded store, game manager, monster registry and achievements, the notices noted, and a station
// with its researcher, effect and interaction volume.
class MonsterResearchScriptTest : public StoreTest {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        // Joined before the managers exist, so that no notice raised while they start is missed.
        noticesJoin.Join(&notices);
        MakeStore();
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        MonsterManager::Instance();
        auto* achievements = engine::GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
        // The list is filled before the frames below run, so the achievements are known by the
        // time the managers have started.
        for (const char* id : {"achievement-discover-1", "achievement-discover-2", "achievement-discover-3"})
            achievements->listAchievementData.push_back(engine::Assets::Load<AchievementData>(std::string("Achievements/") + id));
        Frames(3);
        engine::GameObject* object = engine::GameObject::Create("Research Station");
        object->AddComponent<engine::BoxCollider>()->SetIsTrigger(true);
        station = object->AddComponent<MonsterResearchScript>();
        researcher = object->AddComponent<engine::Animator>();
        // The parameter is declared by hand because no animation controller is loaded here; the
        // tests read it back to see whether the researcher is at work.
        researcher->parameters = {"research"};
        particle = object->AddComponent<engine::ParticleSystem>();
        particle->loop = true;
        // The references a scene would supply are set before the station's first frame.
        station->_researchNPC = researcher;
        station->_particle = particle;
        Frames();
    }
    void TearDown() override
    {
        noticesJoin.Leave();
        // The rarity test changes loaded monster data, and unloading the assets keeps that change
        // from reaching the next test.
        engine::Assets::UnloadAll();
        StoreTest::TearDown();
    }

    // A pickable jar (tagged as the table expects) holding the monster; its collider.
    static engine::Collider* Jar(const std::string& monsterID, const std::string& tag = "GeneralPickables")
    {
        engine::GameObject* object = engine::GameObject::Create("Jar " + monsterID);
        object->SetTag(tag);
        object->SetLayer(PickupPlaceScript::kPickableLayer);
        object->AddComponent<engine::Rigidbody>();
        object->AddComponent<PickablesScript>();
        // An empty ID makes a jar with no monster in it, which is a different case from a table
        // with no jar.
        object->AddComponent<JarScript>()->monsterCaptured = MonsterCaptured(monsterID, monsterID.empty() ? 0 : 1);
        // The collider is what AddItem and RemoveItem take, so callers keep it and reach the jar
        // through its game object.
        return object->AddComponent<engine::BoxCollider>();
    }
    static float Lp() { return GameManager::Instance()->GetCurrency(CurrencyType::Lp); }
    static bool Discovered(const std::string& id) { return MonsterManager::Instance()->IsMonsterDiscovered(id); }
    static int DiscoverProgress()
    {
        const SaveAchievementData* record = AchievementManager::Instance()->GetSaveData("achievement-discover-1");
        // A missing record gives -1, so it cannot be mistaken for a record whose progress is still
        // 0.
        return record ? record->progress : -1;
    }
    // Counts 60 frames to the second. Adding 0.5 rounds to the nearest frame, so 4.9 s gives 294
    // frames even when the product lands just below that number.
    void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }

    RecordedNotices notices;
    Registration<PlayerNotices>::Handle noticesJoin;
    MonsterResearchScript* station = nullptr;
    engine::Animator* researcher = nullptr;
    engine::ParticleSystem* particle = nullptr;
};

TEST_F(MonsterResearchScriptTest, TheFirstFailingCheckNamesItsBannerAndChangesNothing)
{
    // Frostfin is the monster already discovered in the cases below, while mossback stays
    // undiscovered and must remain so throughout.
    MonsterManager::Instance()->DiscoverMonster("frostfin");
    struct Case {
        const char* what;
        std::vector<engine::Collider*> onTable;
        std::string banner;
    };
    // The cases follow the order of the checks: a tagged jar, a monster in it, a registered ID, a
    // monster not yet discovered. In the last case mossback could be researched, but frostfin
    // entered after it and decides the result. The jars all exist from the start, yet each lies on
    // the table during its own case alone.
    const Case cases[] = {
        {"nothing on the table", {}, "popup-researcher-not-jar@3"},
        {"a jar without the pickables tag", {Jar("mossback", "Untagged")}, "popup-researcher-not-jar@3"},
        {"an empty jar", {Jar("")}, "popup-researcher-no-monster@3"},
        {"a monster the registry does not know", {Jar("ghost")}, "popup-researcher-rusak@3"},
        {"a monster discovered before", {Jar("frostfin")}, "popup-researcher-discovered@3"},
        {"the last of two jars is the discovered one", {Jar("mossback"), Jar("frostfin")}, "popup-researcher-discovered@3"},
    };
    for (const Case& c : cases) {
        for (engine::Collider* jar : c.onTable) station->AddItem(jar);
        notices.banners.clear();
        station->Execute();
        // Six seconds outlast a research, so one started by mistake would have ended by now and
        // would show in the balance or the discoveries.
        Seconds(6);
        EXPECT_EQ(notices.banners, std::vector<std::string>{c.banner}) << c.what;
        EXPECT_FALSE(station->IsResearching()) << c.what;
        EXPECT_EQ(Lp(), 0.0f) << c.what;
        EXPECT_FALSE(Discovered("mossback")) << c.what;
        // Clears the table, otherwise a jar left over from this case would answer for the next
        // one.
        for (engine::Collider* jar : c.onTable) station->RemoveItem(jar);
    }
    EXPECT_TRUE(notices.feed.empty());
}

TEST_F(MonsterResearchScriptTest, AfterFiveSecondsTheMonsterIsDiscoveredAndPaidByItsRarity)
{
    struct Case {
        std::string monsterID;
        ItemRarity rarity;
        float reward;
    };
    // Rare and Epic pay the same 5000, and Legendary pays 20000.
    const Case cases[] = {{"mossback", ItemRarity::Rare, 5000.0f},
                          {"emberling", ItemRarity::Epic, 5000.0f},
                          {"frostfin", ItemRarity::Legendary, 20000.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.monsterID);
        // Sets the rarity on the object the registry hands out, so the expected reward does not
        // depend on what the asset says.
        MonsterManager::Instance()->GetMonsterData(c.monsterID)->SetItemRarity(c.rarity);
        engine::Collider* jar = Jar(c.monsterID);
        station->AddItem(jar);
        // The balance and the progress carry over from case to case, ending at 5000, 10000 and
        // 30000 Lp, so each case is measured against its own start.
        const float before = Lp();
        const int progress = DiscoverProgress();
        notices.feed.clear();
        station->Execute();
        Frames();
        EXPECT_TRUE(station->IsResearching());
        EXPECT_TRUE(researcher->GetBool("research"));
        EXPECT_TRUE(particle->isPlaying());
        EXPECT_FALSE(station->_collider->enabled()) << "the station's own volume is off while it researches";
        EXPECT_EQ(jar->gameObject()->layer(), 0) << "the jar cannot be picked up meanwhile";
        EXPECT_TRUE(jar->gameObject()->GetComponent<engine::Rigidbody>()->isKinematic());
        // Stops just short of five seconds; the further 0.2 s below carries the research past its
        // end.
        Seconds(4.9);
        EXPECT_FALSE(Discovered(c.monsterID)) << "nothing is discovered before the research ends";
        EXPECT_EQ(Lp(), before);
        Seconds(0.2);
        EXPECT_FALSE(station->IsResearching());
        EXPECT_TRUE(Discovered(c.monsterID));
        EXPECT_EQ(Lp(), before + c.reward);
        EXPECT_EQ(DiscoverProgress(), progress + 1);
        // The expected text comes from the game's own formatter, so this checks which amount is
        // announced and not how it is written.
        const std::string amount = GameManager::Instance()->GetFormattedCurrency(CurrencyType::Lp, c.reward, true);
        EXPECT_EQ(notices.feed, (std::vector<std::string>{"researcher-success//", amount + "//"}));
        EXPECT_FALSE(researcher->GetBool("research"));
        EXPECT_FALSE(particle->isPlaying());
        EXPECT_TRUE(station->_collider->enabled());
        EXPECT_EQ(jar->gameObject()->layer(), PickupPlaceScript::kPickableLayer);
        EXPECT_TRUE(jar->gameObject()->GetComponent<engine::Rigidbody>()->isKinematic()) << "the jar's body stays kinematic";
        station->RemoveItem(jar);
    }
}

TEST_F(MonsterResearchScriptTest, TheJarThatEnteredLastIsResearchedAndOneLeavingLeavesTheOther)
{
    engine::Collider* ember = Jar("emberling");
    engine::Collider* moss = Jar("mossback");
    station->AddItem(ember);
    station->AddItem(moss);
    // The station remembers the order of entry and picks the latest jar that is still there.
    EXPECT_EQ(station->JarOnTable(), moss->gameObject()->GetComponent<JarScript>());
    station->RemoveItem(moss);
    EXPECT_EQ(station->JarOnTable(), ember->gameObject()->GetComponent<JarScript>()) << "the other jar is still on the table";
    // Moss enters again and ember leaves, so the jar researched is neither the first to have
    // entered nor one that has left.
    station->AddItem(moss);
    station->RemoveItem(ember);
    station->Execute();
    Seconds(5.1);
    EXPECT_TRUE(Discovered("mossback"));
    EXPECT_FALSE(Discovered("emberling"));
    // The jar is destroyed without a RemoveItem, so the station has to notice by itself that its
    // entry is dead.
    engine::Object::Destroy(moss->gameObject());
    Frames();
    notices.banners.clear();
    station->Execute();
    EXPECT_EQ(notices.banners, std::vector<std::string>{"popup-researcher-not-jar@3"}) << "a jar destroyed on the table is gone from it";
}

TEST_F(MonsterResearchScriptTest, AJarCarriedOverTheTableIsNotOnIt)
{
    engine::Collider* onTable = Jar("emberling");
    engine::Collider* carried = Jar("mossback");
    engine::GameObject* player = engine::GameObject::Create("Player");
    auto* hand = player->AddComponent<PickupPlaceScript>();
    // The hand is reached through the player's script, so both components are needed for a jar to
    // count as carried.
    player->AddComponent<PlayerScript>()->pickupScript = hand;
    hand->handItems[0] = carried->gameObject();
    station->AddItem(carried);
    EXPECT_EQ(station->JarOnTable(), nullptr);
    station->AddItem(onTable);
    // The carried jar is now the latest to enter, and the one lying on the table must still be
    // chosen over it.
    station->AddItem(carried);
    EXPECT_EQ(station->JarOnTable(), onTable->gameObject()->GetComponent<JarScript>()) << "the jar lying on the table is researched";
    // No AddItem follows the release. The jar was therefore recorded while it was held and merely
    // passed over, and it counts as soon as the hand lets go.
    hand->handItems[0].Reset();
    EXPECT_EQ(station->JarOnTable(), carried->gameObject()->GetComponent<JarScript>()) << "once put down it is the last on the table";
}

TEST_F(MonsterResearchScriptTest, UsingTheStationAgainDuringAResearchDoesNothing)
{
    station->AddItem(Jar("mossback"));
    station->Execute();
    Seconds(2);
    // A second jar becomes the latest on the table halfway through, but the running research keeps
    // the jar it began with.
    station->AddItem(Jar("emberling"));
    station->Execute();
    // This makes 5.1 s since the first Execute and 3.1 s since the second. A restarted timer would
    // still be running, and a second research would not have paid yet.
    Seconds(3.1);
    EXPECT_TRUE(notices.banners.empty());
    EXPECT_EQ(Lp(), 5000.0f) << "one research, paid once";
    EXPECT_FALSE(Discovered("emberling"));
    // One research leaves two lines in the feed: the success and the amount paid.
    EXPECT_EQ(notices.feed.size(), 2u);
}

TEST_F(MonsterResearchScriptTest, AResearchCutShortNeitherDiscoversNorPaysAndGivesTheJarBack)
{
    engine::Collider* jar = Jar("mossback");
    station->AddItem(jar);
    station->Execute();
    Seconds(2);
    // The station goes at 2 s, in the middle of the research. The 4 s that follow pass the moment
    // at which it would have paid.
    engine::Object::Destroy(station->gameObject());
    Seconds(4);
    EXPECT_FALSE(Discovered("mossback"));
    EXPECT_EQ(Lp(), 0.0f);
    EXPECT_EQ(DiscoverProgress(), 0);
    EXPECT_TRUE(notices.feed.empty());
    EXPECT_EQ(jar->gameObject()->layer(), PickupPlaceScript::kPickableLayer) << "the jar can be picked up again";
    // Writes the record now, so that a payment kept somewhere out of sight of the balance would
    // still show up in the store.
    OfflineDataManager::Instance()->SaveAllData(true, false, false);
    EXPECT_EQ(StoredRecord().money, 0.0f);
}

// Notes, at each write, whether the record holds the payment and whether it holds the discovery of frostfin.
class WrittenRecords : public SaveParticipant {
public:
    // Joining the save under a participant key gets CollectInto called at each write.
    WrittenRecords() { join.Join(SaveParticipantKey::TimeOfDay, this); }
    // Reads the model and changes nothing in it. By the time this runs, the model already carries
    // the money and the discoveries, so the note tells what that write holds.
    void CollectInto(SavedModel& model) override
    {
        bool discovered = false;
        for (const SaveMonsterDiscoverData& record : model.monsterDiscoverDataList)
            if (record.monsterID == "frostfin") discovered = record.isDiscovered;
        // The two halves are noted separately, so a discovery written ahead of its payment would
        // read "unpaid+discovered".
        writes.push_back(std::string(model.money > 0.0f ? "paid" : "unpaid") + (discovered ? "+discovered" : ""));
    }
    std::vector<std::string> writes;
    SaveParticipants::Handle join;
};

TEST_F(MonsterResearchScriptTest, NoWriteHoldsTheDiscoveryWithoutThePaymentAndTheResearchWritesBoth)
{
    WrittenRecords written;
    station->AddItem(Jar("frostfin"));
    station->Execute();
    Seconds(2);
    // A save from elsewhere falls in the middle of the research and must hold neither the payment
    // nor the discovery. The second write in the list is made by the research itself when it ends.
    OfflineDataManager::Instance()->SaveAllData(true, false, false);
    Seconds(3.1);
    EXPECT_EQ(written.writes, (std::vector<std::string>{"unpaid", "paid+discovered"}));
    const PlayerData_Storage record = StoredRecord();
    // The rarity is left as the asset gives it, so frostfin pays 5000 here and not the 20000 of
    // the rarity test.
    EXPECT_EQ(record.money, 5000.0f);
    EXPECT_NE(std::find(record.dictMonsterDiscover.begin(), record.dictMonsterDiscover.end(), SaveMonsterDiscoverData{"frostfin", true}),
              record.dictMonsterDiscover.end());
}

} // namespace
