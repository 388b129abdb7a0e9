/*
 * Checks how the store passes a SavedModel to the parts that joined under a SaveParticipantKey.
 * Recorders stand in for the real parts and append to one shared log, so the order of entries is
 * the order of calls. Loading and collecting follow separate orders, and absent parts are skipped.
 * The remaining tests cover the times when nothing may be collected, parts that leave, and the
 * notices shown for currency gains.
 */
#include "game/interface/SaveParticipants.h"

#include "StoreTest.h"
#include "game/core/GameManager.h"
#include "game/interface/PlayerNotices.h"
#include "game/interface/SaveParticipant.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using Key = SaveParticipantKey;

// Notes each load and collect under its key's number; a load also notes the Lp balance it sees.
class Recorder : public SaveParticipant {
public:
    // Joins `this` under the key, so a Recorder must stay at its address while registered, and the
    // log must outlive it.
    Recorder(Key key, std::vector<std::string>& log) : key_(key), log_(log) { join.Join(key, this); }
    void LoadFrom(const SavedModel& model) override
    {
        // The balance shows that the saved values were already in the model when this part was
        // called, for example "load 1 Lp 40".
        log_.push_back("load " + std::to_string(static_cast<int>(key_)) + " Lp " + std::to_string(static_cast<int>(model.money)));
    }
    void CollectInto(SavedModel&) override { log_.push_back(std::to_string(static_cast<int>(key_))); }

    // Two handles let one object stand under two keys; both leave when it is destroyed.
    SaveParticipants::Handle join, secondJoin;

private:
    Key key_;
    std::vector<std::string>& log_;
};

std::string N(Key key) { return std::to_string(static_cast<int>(key)); }

class SaveParticipantsTest : public StoreTest {
protected:
    // Recorders under every key but the currencies (the game manager's).
    void RecordAll()
    {
        // Held by pointer because growing a vector of Recorders would move them and leave the
        // joined addresses behind.
        for (int k = 1; k < static_cast<int>(Key::Count); ++k) recorders.push_back(std::make_unique<Recorder>(static_cast<Key>(k), log));
    }
    // A store and a game manager that have finished loading.
    GameManager* LoadedScene()
    {
        store = MakeStore();
        GameManager* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        Frames(2);
        EXPECT_TRUE(game->isFinishLoading);
        return game;
    }

    OfflineDataManager* store = nullptr;
    // Declared before the recorders so that it is destroyed after them.
    std::vector<std::string> log;
    std::vector<std::unique_ptr<Recorder>> recorders;
};

TEST_F(SaveParticipantsTest, LoadFollowsTheLoadOrderAfterTheCurrenciesAndSkipsAbsentParts)
{
    PlayerData_Storage saved;
    saved.money = 40.0f;
    PutText(PlayerRecordCodec::Write(saved));
    // Created in a different order from the one expected below, so the result cannot come from the
    // order of joining.
    for (Key key : {Key::PaintedSurfaces, Key::Popularity, Key::Quests, Key::Inventory, Key::GroundItems})
        recorders.push_back(std::make_unique<Recorder>(key, log));
    GameManager* game = LoadedScene();
    EXPECT_EQ(game->moneyLp(), 40.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"load " + N(Key::Quests) + " Lp 40", "load " + N(Key::Inventory) + " Lp 40",
                                             "load " + N(Key::Popularity) + " Lp 40", "load " + N(Key::PaintedSurfaces) + " Lp 40"}))
        << "ground items are collected, not loaded";
}

TEST_F(SaveParticipantsTest, EachSaveCollectsItsPartsInTheCollectOrderThenTheCoreValues)
{
    RecordAll();
    GameManager* game = LoadedScene();
    // Drops the entries written while loading.
    log.clear();
    const std::vector<std::string> core = {N(Key::TimeOfDay), N(Key::Popularity)};
    // Appends the two core values, which every kind of save collects last, even one that asks for
    // no parts.
    const auto with = [&](std::vector<Key> parts) {
        std::vector<std::string> expected;
        for (Key key : parts) expected.push_back(N(key));
        expected.insert(expected.end(), core.begin(), core.end());
        return expected;
    };
    struct Case {
        const char* what;
        void (*save)(OfflineDataManager*);
        std::vector<std::string> expected;
    };
    // The partial saves keep the relative order of the full one: Inventory, GroundItems and
    // Chests, for instance, also follow each other that way in the first case.
    const std::vector<Case> cases = {
        {"full", [](OfflineDataManager* s) { s->SaveAllData(true, false, true); },
         with({Key::Quests, Key::DailyQuest, Key::Achievements, Key::MuseumRooms, Key::Inventory, Key::GroundItems, Key::DisplayCases,
               Key::Monsters, Key::Plants, Key::Cooldowns, Key::Chests, Key::BattleCups, Key::PaintedSurfaces, Key::MiniQuests})},
        {"core values only", [](OfflineDataManager* s) { s->SaveAllData(false, false, false); }, with({})},
        {"quests", [](OfflineDataManager* s) { s->SaveQuests(false, false); }, with({Key::Quests, Key::DailyQuest, Key::MiniQuests})},
        {"unlocks", [](OfflineDataManager* s) { s->SaveUnlocks(false, false); }, with({Key::MuseumRooms, Key::DisplayCases})},
        {"inventory", [](OfflineDataManager* s) { s->SaveInventory(false, false); }, with({Key::Inventory, Key::GroundItems, Key::Chests})},
    };
    for (const Case& c : cases) {
        log.clear();
        c.save(store);
        EXPECT_EQ(log, c.expected) << c.what;
    }
    // No recorder stands for the currencies, so they are checked through the stored balance
    // instead of the log.
    game->AddCurrency(CurrencyType::Lp, 12.0f, false);
    Frames();
    EXPECT_EQ(StoredRecord().money, 12.0f) << "the currencies are collected from the game manager";
}

TEST_F(SaveParticipantsTest, NothingIsCollectedBeforeTheLoadOrAfterTheGameManagerHasGone)
{
    RecordAll();
    store = MakeStore();
    GameManager* game = engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // The objects exist, but no frame has run and the load is not finished.
    store->SaveAllData(true, false, true);
    EXPECT_TRUE(log.empty()) << "before the load";
    Frames(2);
    ASSERT_TRUE(game->isFinishLoading);
    // Set on the store directly. With the game manager gone nothing overwrites it, so the save
    // below must write 9.
    store->money = 9.0f;
    engine::Object::Destroy(game->gameObject());
    Frames();
    // The load and the frames since may have added entries; only the next save counts.
    log.clear();
    store->SaveAllData(true, false, true);
    EXPECT_TRUE(log.empty()) << "after the game manager has gone";
    EXPECT_EQ(StoredRecord().money, 9.0f);
    EXPECT_EQ(SaveParticipants::Find(Key::Currencies), nullptr);
}

TEST_F(SaveParticipantsTest, AParticipantLeavesItsKeysWhenDestroyedAndLeavingKeepsALaterOne)
{
    auto first = std::make_unique<Recorder>(Key::Chests, log);
    auto second = std::make_unique<Recorder>(Key::Chests, log);
    // Leaving takes out just this handle, so `second` stays registered although both used the same
    // key.
    first->join.Leave();
    EXPECT_EQ(SaveParticipants::Find(Key::Chests), second.get());
    second->secondJoin.Join(Key::Plants, second.get());
    // Ends both of its handles. Chests is then empty too, because `first` has already left,
    // although the object still exists.
    second.reset();
    EXPECT_EQ(SaveParticipants::Find(Key::Chests), nullptr);
    EXPECT_EQ(SaveParticipants::Find(Key::Plants), nullptr);
}

// Notes the feed lines it is given.
class FeedRecorder : public PlayerNotices {
public:
    void AddFeedLine(const std::string& text, const std::string& labelID, const std::string& substitute, bool useTextID,
                     NotifyIconType iconType, const engine::Sprite& icon) override
    {
        // Joins the arguments with bars, so an empty one shows as two bars in a row.
        lines.push_back(text + "|" + labelID + "|" + substitute + "|" + (useTextID ? "id" : "literal") + "|" +
                        std::to_string(static_cast<int>(iconType)) + "|" + icon.path());
    }
    void AddBanner(const std::string&, const std::string&, bool, const engine::Sprite&, float) override {}
    std::vector<std::string> lines;
};

TEST_F(SaveParticipantsTest, CurrencyGainsGoToTheRegisteredNotices)
{
    FeedRecorder feed;
    Registration<PlayerNotices>::Handle feedJoin(&feed);
    GameManager* game = LoadedScene();
    game->_moneyCrystalSprite = engine::Sprite("Sprites/Crystal");
    game->AddCurrency(CurrencyType::Crystal, 1500.0f, true);
    game->AddCurrency(CurrencyType::Lp, -5.0f, true);
    // Only the gain gives a line; the loss of 5 Lp gives none. 1500 is written with a dot between
    // the thousands.
    EXPECT_EQ(feed.lines, std::vector<std::string>{"1.500 Crystal|||literal|3|Sprites/Crystal"});
    // The newest handle wins even when it is null, so `feed` is hidden here although it is still
    // joined.
    Registration<PlayerNotices>::Handle none(nullptr);
    game->AddCurrency(CurrencyType::Lp, 5.0f, true);
    // The earlier loss left -5, and the gain of 5 brings the balance back to 0.
    EXPECT_EQ(game->moneyLp(), 0.0f) << "no notices: the gain still counts";
}

} // namespace
