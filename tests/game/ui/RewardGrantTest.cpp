/*
 * Pays out rewards through RewardGrant and checks the currencies, the bag and the announcements,
 * then loads reward lists from content files. The fixture joins a recording bag, recording notices
 * and a monster registry, so a test can compare exactly what was handed over and what was said.
 * Granting one reward, announcing it and granting a whole list are separate calls, tested
 * separately. The list tests at the end need no store and write their own content folder.
 */
#include "game/ui/rewards/RewardGrant.h"

#include "../core/StoreTest.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/core/LogCapture.h"
#include "game/core/DataManager.h"
#include "game/core/GameManager.h"
#include "game/data/RewardDataList.h"
#include "support/RewardFakes.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A store, a game manager and the item registry of the game's content, with a recorded bag and notices.
class RewardGrantTest : public StoreTest {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        bagJoin.Join(&bag);
        noticesJoin.Join(&notices);
        monstersJoin.Join(&monsters);
        MakeStore();
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        if (!DataManager::HasInstance()) engine::Assets::LoadTemplate("Managers/DataManager")->Instantiate(nullptr);
        Frames(3);
    }
    void TearDown() override
    {
        // The assets are unloaded while the store still stands; the base class takes the rest down
        // afterwards.
        engine::Assets::UnloadAll();
        StoreTest::TearDown();
    }
    static float Lp() { return GameManager::Instance()->GetCurrency(CurrencyType::Lp); }
    static float Crystal() { return GameManager::Instance()->GetCurrency(CurrencyType::Crystal); }

    // The handles are declared after the objects they join, so they are destroyed first and do not
    // outlive them.
    RoomBag bag;
    RecordedNotices notices;
    ContentMonsters monsters;
    Registration<BagGrants>::Handle bagJoin;
    Registration<PlayerNotices>::Handle noticesJoin;
    Registration<MonsterRegistry>::Handle monstersJoin;
};

TEST_F(RewardGrantTest, EachKindIsGrantedAndAnnouncedAsMuchAsWasGiven)
{
    // A feed entry is recorded as text ID, name ID and literal text with slashes between. An item
    // fills the second place, a monster the third.
    const std::string boxLine = "popup-obtain-item/item-box-name/";
    const std::string mossLine = "popup-obtain-item//Mossback - Tier 2";
    struct Case {
        RewardData reward;
        float lp, crystal;
        std::vector<std::string> given, feed;
    };
    // Currencies get one line with the amount, items and monsters one line for each piece. Amounts
    // are cut to whole pieces, so 2.5 boxes give 2. A monster ID reads jar, monster and tier: an
    // unknown monster is still handed over but gets no line, and a fourth part is passed on to the
    // bag without disturbing the line. An unknown item gives nothing and says nothing.
    const std::vector<Case> cases{
        {{RewardType::Lp, 10.0f, ""}, 10.0f, 0.0f, {}, {"Lp10//"}},
        {{RewardType::Crsytal, 3.0f, ""}, 0.0f, 3.0f, {}, {"3 Crystal//"}},
        {{RewardType::Item, 2.0f, "box"}, 0.0f, 0.0f, {"boxx2/"}, {boxLine, boxLine}},
        {{RewardType::Item, 2.5f, "box"}, 0.0f, 0.0f, {"boxx2/"}, {boxLine, boxLine}},
        {{RewardType::Monster, 2.0f, "jar|mossback|2"}, 0.0f, 0.0f, {"jarx2/mossback|2"}, {mossLine, mossLine}},
        {{RewardType::Monster, 1.0f, "jar|nobody|2"}, 0.0f, 0.0f, {"jarx1/nobody|2"}, {}},
        {{RewardType::Monster, 1.0f, "jar|mossback|2|x"}, 0.0f, 0.0f, {"jarx1/mossback|2|x"}, {mossLine}},
        {{RewardType::Item, 1.0f, "no-such-item"}, 0.0f, 0.0f, {}, {}},
    };
    for (const Case& c : cases) {
        // The cases run on one game manager, so currencies add up from case to case and only the
        // difference is compared.
        const float lp = Lp(), crystal = Crystal();
        bag.given.clear();
        notices.feed.clear();
        RewardGrant::GrantReward(c.reward, false);
        RewardGrant::ShowObtainNotification(c.reward);
        const std::string what = c.reward.RewardID + " x" + std::to_string(c.reward.RewardAmount);
        EXPECT_FLOAT_EQ(Lp() - lp, c.lp) << what;
        EXPECT_FLOAT_EQ(Crystal() - crystal, c.crystal) << what;
        EXPECT_EQ(bag.given, c.given) << what;
        EXPECT_EQ(notices.feed, c.feed) << what;
    }
}

TEST_F(RewardGrantTest, AFullBagRefusesTheWholeListAndLosesNothing)
{
    const float lp = Lp();
    // Two boxes and one jar need room for 3. With room for 2 the whole list is refused, including
    // the Lp that stands before the items, so the room has to be checked before anything is paid.
    bag.room = 2;
    const std::vector<RewardData> rewards{{RewardType::Lp, 10.0f, ""},
                                          {RewardType::Item, 2.0f, "box"},
                                          {RewardType::Monster, 1.0f, "jar|mossback|1"}};
    EXPECT_FALSE(RewardGrant::GrantRewards(rewards, false));
    EXPECT_FLOAT_EQ(Lp(), lp) << "the Lp was paid although the items were refused";
    EXPECT_TRUE(bag.given.empty());
    EXPECT_EQ(notices.banners, (std::vector<std::string>{"popup-inventory-full@3"}));

    // The same list goes through with one more place and is then paid in full, so the refusal left
    // nothing half done.
    bag.room = 3;
    EXPECT_TRUE(RewardGrant::GrantRewards(rewards, false));
    EXPECT_FLOAT_EQ(Lp(), lp + 10.0f);
    EXPECT_EQ(bag.given, (std::vector<std::string>{"boxx2/", "jarx1/mossback|1"}));
}

// A caller marks its rewards paid when the grant succeeds: an unknown item among them must not make
// it fail after the Lp was paid, or each retry would pay the Lp again.
TEST_F(RewardGrantTest, AnUnknownRewardIsSkippedAndTheRestIsPaidOnce)
{
    const float lp = Lp();
    // Two entries cannot be resolved: the item that does not exist and the monster ID without its
    // jar. Both are passed over, the grant still returns true, and no banner claims a full bag.
    const std::vector<RewardData> rewards{{RewardType::Lp, 10.0f, ""},
                                          {RewardType::Item, 1.0f, "no-such-item"},
                                          {RewardType::Monster, 1.0f, "mossback"},
                                          {RewardType::Item, 1.0f, "box"}};
    EXPECT_TRUE(RewardGrant::GrantRewards(rewards, false));
    EXPECT_FLOAT_EQ(Lp(), lp + 10.0f);
    EXPECT_EQ(bag.given, (std::vector<std::string>{"boxx1/"}));
    EXPECT_TRUE(notices.banners.empty());
}

TEST_F(RewardGrantTest, TheNotifyFlagReachesTheBag)
{
    for (const bool notify : {false, true}) {
        bag.notified = 0;
        EXPECT_TRUE(RewardGrant::GrantReward({RewardType::Item, 2.0f, "box"}, notify));
        EXPECT_TRUE(RewardGrant::GrantReward({RewardType::Monster, 1.0f, "jar|mossback|1"}, notify));
        // Counts grants, not pieces: two calls give 2, although they hand over two boxes and one
        // jar.
        EXPECT_EQ(bag.notified, notify ? 2 : 0) << "notify " << notify;
    }
}

TEST_F(RewardGrantTest, TheMonsterLineNamesItsTierInTheLanguageInUse)
{
    const RewardData reward{RewardType::Monster, 1.0f, "jar|mossback|3"};
    RewardGrant::ShowObtainNotification(reward);
    // Switched between two calls with the same reward. The name and the word for the tier are
    // looked up at each call, so only the second line changes language.
    OfflineDataManager::Instance()->SetLanguageUsed(GameLanguage::Indonesia);
    RewardGrant::ShowObtainNotification(reward);
    EXPECT_EQ(notices.feed,
              (std::vector<std::string>{"popup-obtain-item//Mossback - Tier 3", "popup-obtain-item//Punggung Lumut - Tingkat 3"}));
}

TEST_F(RewardGrantTest, ItemsAndMonstersHaveTheirDataAndSprite)
{
    const auto box = RewardGrant::GetRewardItemData({RewardType::Item, 1.0f, "box"});
    const auto moss = RewardGrant::GetRewardItemData({RewardType::Monster, 1.0f, "jar|mossback|1"});
    ASSERT_TRUE(box && moss);
    EXPECT_EQ(box->ItemNameID(), "item-box-name");
    EXPECT_EQ(moss->ItemNameID(), "monster-mossback-name");
    EXPECT_EQ(RewardGrant::GetRewardSprite({RewardType::Monster, 1.0f, "jar|mossback|1"}).path(), moss->ItemSprite().path());
    // Currencies have no item data, so the result is empty and a caller has to check it before
    // use.
    EXPECT_FALSE(RewardGrant::GetRewardItemData({RewardType::Lp, 5.0f, ""}));
    EXPECT_FALSE(RewardGrant::GetRewardItemData({RewardType::Monster, 1.0f, "mossback"})) << "a monster ID without its jar";
}

// Writes a content file of a reward list under a fresh content folder.
std::string WriteRewardList(const std::string& text)
{
    // The process ID keeps test programs that run at the same time out of each other's folder.
    // Within one process the path stays the same, so a second call overwrites List.json.
    const auto root = std::filesystem::temp_directory_path() / ("quorvix-rewards-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Rewards");
    std::ofstream(root / "Rewards" / "List.json") << text;
    return root.string();
}

TEST(RewardDataListTest, AListOfRewardsIsAuthoredWithTypeNames)
{
    // A type may be written by name or by number: the 2 in the last entry is read as Item. The
    // first entry leaves out RewardID, which is accepted.
    engine::Content::SetRoot(WriteRewardList(R"({"type": "RewardDataList", "fields": {"rewards": [
        {"RewardType": "Crsytal", "RewardAmount": 5},
        {"RewardType": "Monster", "RewardAmount": 1, "RewardID": "jar|mossback|2"},
        {"RewardType": 2, "RewardAmount": 3, "RewardID": "box"}]}})"));
    std::string error;
    const auto list = engine::Assets::Load<RewardDataList>("Rewards/List", error);
    ASSERT_TRUE(list) << error;
    ASSERT_EQ(list->rewards.size(), 3u);
    EXPECT_EQ(list->rewards[0].RewardType, RewardType::Crsytal);
    EXPECT_FLOAT_EQ(list->rewards[0].RewardAmount, 5.0f);
    EXPECT_EQ(list->rewards[1].RewardID, "jar|mossback|2");
    EXPECT_EQ(list->rewards[2].RewardType, RewardType::Item);
    // The second list has the same path as the first, so the loaded one is dropped before the file
    // is written again; otherwise the load below could return the old list.
    engine::Assets::UnloadAll();

    engine::Content::SetRoot(WriteRewardList(
        R"({"type": "RewardDataList", "fields": {"rewards": [{"RewardType": "Gold", "RewardAmount": 2}, {"RewardType": "Lp", "RewardAmount": 7}]}})"));
    // Capturing starts just before the load, so the error found is the one for the unknown type
    // "Gold" in entry 0.
    LogCapture log;
    const auto faulty = engine::Assets::Load<RewardDataList>("Rewards/List");
    EXPECT_TRUE(log.HasError("Rewards/List.json at /fields/rewards/0/RewardType")) << "an unknown reward type went unreported";
    // The asset itself still loads; only its rewards are dropped, including the valid 7 Lp in
    // entry 1.
    ASSERT_TRUE(faulty);
    EXPECT_TRUE(faulty->rewards.empty()) << "a list with a faulty reward pays out part of itself";
    engine::Assets::UnloadAll();
}

} // namespace
