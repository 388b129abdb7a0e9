/*
 * Checks that changes to the balance and the bag within one frame reach the stored record as a
 * single write, made when the frame ends or when the loop shuts down. The fixture brings a store
 * and a game manager through loading and deletes the record, so that a key found later comes from
 * the test itself. The tests then change currency, run frames and compare two signals: the record
 * read back, and the number of times the joined bag was asked to collect.
 */
#include "StoreTest.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Wait.h"
#include "game/core/GameManager.h"
#include "game/data/SavedModel.h"
#include "game/interface/SaveParticipant.h"
#include "game/interface/SaveParticipants.h"

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Preferences;

// The bag's part of the record: counts its collects, one per write that takes every part.
class Bag : public SaveParticipant {
public:
    Bag() { join.Join(SaveParticipantKey::Inventory, this); }
    void CollectInto(SavedModel& model) override
    {
        ++collects;
        model.globalBagItemsList = items;
    }
    std::vector<ItemDataWithPropertiesSaveData> items;
    // Two equal writes leave the same record as one, so this counter is what tells them apart.
    int collects = 0;
    // Declared last, so it is destroyed before the items and the counter that CollectInto uses.
    SaveParticipants::Handle join;
};

// Adds 5 Lp once, in its late update or in an end-of-frame routine started at its start.
class LatePayer : public engine::Behaviour {
public:
    // Read in OnStart, so it has to be set between AddComponent and the first frame.
    bool inRoutine = false;

protected:
    void OnStart() override
    {
        if (inRoutine) StartRoutine(PayAtTheEnd());
    }
    void OnLateUpdate() override
    {
        // The late update comes round again in later frames; paid_ keeps the sum at 5.
        if (!inRoutine && !paid_) Pay();
    }

private:
    engine::Routine PayAtTheEnd()
    {
        // Suspends here, so the balance changes at the very end of the frame, close to the moment
        // of the write that must still include it.
        co_await engine::Wait::EndOfFrame();
        Pay();
    }
    void Pay()
    {
        paid_ = true;
        GameManager::Instance()->AddCurrency(CurrencyType::Lp, 5.0f, false);
    }
    bool paid_ = false;
};

class FrameSaveTest : public StoreTest {
protected:
    // A store and a game manager that have finished loading, and nothing written yet.
    GameManager* LoadedScene()
    {
        store = MakeStore();
        GameManager* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        // Loading takes two frames: after the first one isFinishLoading is still false.
        Frames(2);
        EXPECT_TRUE(game->isFinishLoading);
        // A leftover record would satisfy the HasKey checks, so it is removed before the test body
        // runs.
        Preferences::DeleteKey(OfflineDataManager::kRecordKey);
        return game;
    }
    // True when the record is written and holds the balance and the box.
    static bool HoldsTheGrant(float money)
    {
        const PlayerData_Storage record = StoredRecord();
        // Requiring exactly one bag item also catches a box that was stored twice.
        return record.money == money && record.globalBagItemsList.size() == 1 && record.globalBagItemsList[0].ItemID == "box";
    }

    OfflineDataManager* store = nullptr;
    Bag bag;
};

TEST_F(FrameSaveTest, AGrantOfMoneyAndABagItemInOneFrameIsOneWriteHoldingBoth)
{
    struct Case {
        const char* what;
        std::function<void(OfflineDataManager&)> saveInTheFrame;
    };
    const std::vector<Case> cases = {
        {"no save in the frame", [](OfflineDataManager&) {}},
        {"a full save after the grant, as the easter egg makes", [](OfflineDataManager& s) { s.SaveAllData(true, false, true); }},
        {"a quest save after the grant", [](OfflineDataManager& s) { s.SaveQuests(false, false); }},
    };
    GameManager* game = LoadedScene();
    // The game manager lives through all cases, so the expected balance runs on: 10, 20, then 30.
    float money = 0.0f;
    for (const Case& c : cases) {
        Preferences::DeleteKey(OfflineDataManager::kRecordKey);
        bag.items.clear();
        bag.collects = 0;
        game->AddCurrency(CurrencyType::Lp, 10.0f, true);
        money += 10.0f;
        // Added after the money, so a write made inside AddCurrency would hold the new balance
        // without the box and fail the check below.
        bag.items.emplace_back("box", 0, "");
        c.saveInTheFrame(*store);
        // A save may write at once or wait for the end of the frame. If it writes at once, the
        // record must already hold both parts.
        if (Preferences::HasKey(OfflineDataManager::kRecordKey)) {
            EXPECT_TRUE(HoldsTheGrant(money)) << c.what << ": a write in the frame";
        }
        Frames();
        // The explicit save and the write at the end of the frame have to merge; two separate
        // writes would give 2.
        EXPECT_EQ(bag.collects, 1) << c.what;
        EXPECT_TRUE(HoldsTheGrant(money)) << c.what;
    }
}

TEST_F(FrameSaveTest, AHundredBalanceChangesInOneFrameWriteOnceAtItsEnd)
{
    GameManager* game = LoadedScene();
    // Even steps pay Lp and odd steps Crystal, so 100 steps of 1 give 50 of each.
    for (int i = 0; i < 100; ++i) game->AddCurrency(i % 2 == 0 ? CurrencyType::Lp : CurrencyType::Crystal, 1.0f, false);
    EXPECT_FALSE(Preferences::HasKey(OfflineDataManager::kRecordKey)) << "nothing is written before the frame ends";
    EXPECT_EQ(bag.collects, 0);
    Frames();
    EXPECT_EQ(bag.collects, 1);
    EXPECT_EQ(StoredRecord().money, 50.0f);
    EXPECT_EQ(StoredRecord().moneyMp, 50.0f);
    Frames(3);
    EXPECT_EQ(bag.collects, 1) << "frames without a change write nothing";
}

TEST_F(FrameSaveTest, AFrameThatEndsDirtyAlwaysWrites)
{
    struct Case {
        const char* what;
        bool inRoutine;
    };
    for (const Case& c : {Case{"a change in a late update", false}, Case{"a change in an end-of-frame routine", true}}) {
        // The first round stores 5 Lp. Were that record still there when the second round loads,
        // its balance would reach 10 instead of 5.
        Preferences::DeleteKey(OfflineDataManager::kRecordKey);
        LoadedScene();
        auto* payer = engine::GameObject::Create("payer")->AddComponent<LatePayer>();
        payer->inRoutine = c.inRoutine;
        Frames();
        EXPECT_EQ(bag.collects, 1) << c.what;
        ASSERT_TRUE(Preferences::HasKey(OfflineDataManager::kRecordKey)) << c.what;
        EXPECT_EQ(StoredRecord().money, 5.0f) << c.what;
        engine::Loop::Shutdown();
        // Reset after Shutdown, so that a write made while shutting down is not counted in the
        // next round.
        bag.collects = 0;
    }
}

TEST_F(FrameSaveTest, AChangeBetweenFramesIsWrittenByTheNextFrameOrAtShutdown)
{
    GameManager* game = LoadedScene();
    game->AddCurrency(CurrencyType::Lp, 7.0f, false);
    Frames();
    EXPECT_EQ(StoredRecord().money, 7.0f);
    game->AddCurrency(CurrencyType::Lp, 7.0f, false);
    // No frame runs after the second payment, so the step from 7 to 14 can only be written by the
    // shutdown.
    engine::Loop::Shutdown();
    EXPECT_EQ(StoredRecord().money, 14.0f) << "the store writes the pending change when it goes";
}

} // namespace
