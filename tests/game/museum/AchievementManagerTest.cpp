/*
 * Runs the achievement manager on small hand-made definition lists and checks how progress is
 * counted, loaded, saved and repaired. Definitions go in first, Load pairs them with the saved
 * records, and only then does progress have a record to land on. Progress arrives by direct calls,
 * through GameSignals::achievementProgress or from the cheat panel, and is read back from the
 * manager's records, a SavedModel or the stored player record. The last test adds the card screen,
 * which builds its cards from the same manager.
 */
#include "game/museum/achievements/AchievementManager.h"

#include "../core/StoreTest.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "game/core/GameManager.h"
#include "game/core/cheats/Cheats.h"
#include "game/core/cheats/DeveloperSettings.h"
#include "game/data/SavedModel.h"
#include "game/interface/GameSignals.h"
#include "game/museum/achievements/UIAchievementCard.h"
#include "game/museum/achievements/UIAchievementScript.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Records = std::vector<SaveAchievementData>;
using Ids = std::vector<std::string>;

std::shared_ptr<AchievementData> Definition(const std::string& id, int goal)
{
    auto data = std::make_shared<AchievementData>();
    data->achievementID = id;
    data->achievementDescriptionID = id + "-desc";
    data->achievementMax = goal;
    data->rewards = {RewardData{RewardType::Lp, 100.0f, {}}};
    return data;
}

class AchievementManagerTest : public StoreTest {
protected:
    // A manager holding the definitions, as its template would make it.
    static AchievementManager* Manager(std::vector<std::shared_ptr<AchievementData>> definitions)
    {
        // The list is filled after AddComponent returns, so the component is added without
        // definitions. A test must call Load, or let the game load, after this.
        auto* manager = engine::GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
        manager->listAchievementData = std::move(definitions);
        return manager;
    }
    static int Progress(AchievementManager* manager, const std::string& id)
    {
        // -1 marks a missing record, which keeps it apart from a record that exists at zero
        // progress.
        const SaveAchievementData* record = manager->GetSaveData(id);
        return record ? record->progress : -1;
    }
};

TEST_F(AchievementManagerTest, ProgressStopsGrowingOnceTheGoalIsReached)
{
    AchievementManager* manager = Manager({Definition("a", 3)});
    manager->Load({}, {});
    struct Case {
        const char* name;
        int start;
        std::string id;
        int amount;
        int expected;
    };
    // The goal of 3 is compared with the progress before the addition, not with the sum: 2 + 1
    // gives 3, 0 + 10 gives 10 although that passes the goal, and 3 or 5 stay as they are.
    for (const Case& c : {Case{"at the goal adds nothing", 3, "a", 1, 3}, Case{"one below reaches the goal exactly", 2, "a", 1, 3},
                          Case{"the sum is not capped", 0, "a", 10, 10}, Case{"past the goal adds nothing", 5, "a", 1, 5},
                          Case{"an unknown ID changes nothing", 1, "nobody", 1, 1}}) {
        // Writes through the pointer into the manager's own record. A new Load could not reset the
        // value, since a second load changes nothing.
        manager->GetSaveData("a")->progress = c.start;
        manager->AddAchievementProgress(c.id, c.amount);
        EXPECT_EQ(Progress(manager, "a"), c.expected) << c.name;
    }
}

TEST_F(AchievementManagerTest, AListAddsToEachKnownIdBelowItsGoal)
{
    AchievementManager* manager = Manager({Definition("a", 2), Definition("b", 2), Definition("c", 2)});
    manager->Load({{"a", 2, false}}, {});
    // "a" was loaded at its goal of 2 and is skipped, "nobody" has no record, "b" goes from 0 to
    // 1, and "c" is listed twice and so counts twice, 0 to 2.
    manager->AddAchievementProgress(Ids{"a", "nobody", "b", "c", "c"}, 1);
    EXPECT_EQ(Progress(manager, "a"), 2);
    EXPECT_EQ(Progress(manager, "b"), 1);
    EXPECT_EQ(Progress(manager, "c"), 2);
    manager->AddAchievementProgress(Ids{"c", "b"}, 1);
    EXPECT_EQ(Progress(manager, "c"), 2) << "at its goal it is skipped";
    EXPECT_EQ(Progress(manager, "b"), 2);
}

TEST_F(AchievementManagerTest, LoadKeepsDefinitionOrderTakesSavedValuesOnceAndDropsUnknownIds)
{
    AchievementManager* manager = Manager({Definition("a", 5), Definition("b", 5), Definition("c", 5)});
    // There is no record before Load, so this point is lost and not held back for later: after the
    // load below "a" stands at its saved 1, not at 2.
    manager->AddAchievementProgress("a", 1);
    SavedModel model;
    model.achievementDataList = {{"kept", 1, true}};
    // A manager that wrote its still empty list here would wipe the player's saved achievements.
    manager->Save(model);
    EXPECT_EQ(model.achievementDataList, (Records{{"kept", 1, true}})) << "before its load the manager leaves the saved list alone";
    EXPECT_EQ(manager->GetSaveData("a"), nullptr);

    // The saved order is c, gone, a, but the records follow the definitions a, b, c. "b" has no
    // saved entry and starts at 0 unclaimed; "gone" has no definition and is dropped.
    manager->Load({{"c", 4, true}, {"gone", 9, true}, {"a", 1, false}}, {});
    EXPECT_EQ(manager->saveAchievementData(), (Records{{"a", 1, false}, {"b", 0, false}, {"c", 4, true}}));
    manager->Load({{"b", 3, true}}, {});
    EXPECT_EQ(Progress(manager, "b"), 0) << "a second load changes nothing";
    manager->Save(model);
    EXPECT_EQ(model.achievementDataList, (Records{{"a", 1, false}, {"b", 0, false}, {"c", 4, true}}));
    EXPECT_EQ(manager->AchievementIDs(), (Ids{"a", "b", "c"}));
    // Compares shared pointers, so the lookup must hand out the very definition in the list and
    // not an equal copy.
    EXPECT_EQ(manager->GetAchievementDataFromSource("b"), manager->listAchievementData[1]);
    EXPECT_EQ(manager->GetAchievementDataFromSource("gone"), nullptr);
}

TEST_F(AchievementManagerTest, OlderSavesAreRepairedFromTheBoughtUnlockables)
{
    const std::string bed = AchievementManager::kUnlockBedroom, bath = AchievementManager::kUnlockBathroom;
    const std::string home = AchievementManager::kUnlockHome;
    AchievementManager* manager = Manager({Definition("achievement-unlock-home", 1), Definition("achievement-unlock-rooms", 2)});
    // No saved records are given, so both achievements start at 0 and the bought list alone lifts
    // them.
    manager->Load({}, {home, bed, bath});
    EXPECT_EQ(Progress(manager, "achievement-unlock-home"), 1) << "repaired while loading";
    EXPECT_EQ(Progress(manager, "achievement-unlock-rooms"), 2);
    struct Case {
        int home, rooms;
        Ids bought;
        int expectedHome, expectedRooms;
    };
    // Each row gives home and rooms progress before, the bought IDs, then both values after. The
    // rooms need both purchases: the bedroom alone leaves 1 at 1, while both in either order lift
    // 0 or 1 to 2. A value of 3 is not pulled down.
    for (const Case& c : {Case{0, 0, {}, 0, 0}, Case{0, 0, {home}, 1, 0}, Case{3, 0, {home}, 3, 0}, Case{0, 1, {bed, bath}, 0, 2},
                          Case{0, 0, {bath, bed}, 0, 2}, Case{0, 1, {bed}, 0, 1}, Case{0, 3, {bed, bath}, 0, 3}}) {
        manager->GetSaveData("achievement-unlock-home")->progress = c.home;
        manager->GetSaveData("achievement-unlock-rooms")->progress = c.rooms;
        manager->HandleAchievements(c.bought);
        EXPECT_EQ(Progress(manager, "achievement-unlock-home"), c.expectedHome) << c.home << " " << c.bought.size();
        EXPECT_EQ(Progress(manager, "achievement-unlock-rooms"), c.expectedRooms) << c.rooms << " " << c.bought.size();
    }
    AchievementManager* without = Manager({});
    without->Load({}, {home, bed, bath});
    EXPECT_TRUE(without->saveAchievementData().empty()) << "a missing record skips its repair";
}

TEST_F(AchievementManagerTest, GameplayEventsReachTheManagerThroughTheSignalWhileItLives)
{
    // Other listeners may already be joined, so later counts are compared with this one and not
    // with zero.
    const std::size_t before = GameSignals::achievementProgress.listenerCount();
    AchievementManager* manager = Manager({Definition("achievement-buyitem-1", 2)});
    manager->Load({}, {});
    EXPECT_EQ(GameSignals::achievementProgress.listenerCount(), before + 1);
    GameSignals::achievementProgress.Raise("achievement-buyitem-1", 1);
    EXPECT_EQ(Progress(manager, "achievement-buyitem-1"), 1);
    engine::Object::Destroy(manager->gameObject());
    // The count is read after a frame, which gives the destruction time to finish.
    Frames();
    EXPECT_EQ(GameSignals::achievementProgress.listenerCount(), before) << "it leaves the signal with its object";
}

TEST_F(AchievementManagerTest, TheCheatPanelAddsTenToEveryDefinedAchievement)
{
    // The setting is shared by the whole program, so it is kept here and put back on the last
    // line. The checks in between are EXPECTs, which do not return early and so cannot skip that
    // line.
    const bool builtWithPanel = DeveloperSettings::cheatPanel();
    DeveloperSettings::SetCheatPanel(true);
    AchievementManager* manager = Manager({Definition("a", 3), Definition("b", 50)});
    manager->Load({{"a", 3, false}}, {});
    auto* cheats = engine::GameObject::Create("Cheats")->AddComponent<Cheats>();
    cheats->AddAllAchievementProgress();
    EXPECT_EQ(Progress(manager, "a"), 3) << "already at its goal";
    EXPECT_EQ(Progress(manager, "b"), 10);
    DeveloperSettings::SetCheatPanel(builtWithPanel);
}

TEST_F(AchievementManagerTest, ProgressAndClaimsComeBackAfterARestart)
{
    PlayerData_Storage saved;
    // "retired" has no definition below, so it is gone from the record saved later.
    saved.achievementDataList = {{"a", 2, false}, {"retired", 1, true}};
    PutText(PlayerRecordCodec::Write(saved));
    // Each call stands for one launch of the game. The definitions must be in place before the
    // three frames run, because the game's load in those frames pairs them with the stored
    // entries; the test never calls Load itself.
    const auto start = [] {
        MakeStore();
        engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        AchievementManager* manager = Manager({Definition("a", 5), Definition("b", 1)});
        Frames(3);
        return manager;
    };
    AchievementManager* manager = start();
    EXPECT_EQ(Progress(manager, "a"), 2);
    GameSignals::achievementProgress.Raise("a", 1);
    GameSignals::achievementProgress.Raise("b", 1);
    manager->GetSaveData("b")->claimed = true;
    OfflineDataManager::Instance()->SaveAllData(true, false, false);
    EXPECT_EQ(StoredRecord().achievementDataList, (Records{{"a", 3, false}, {"b", 1, true}}));

    engine::Loop::Shutdown();
    // The old pointer belongs to the loop just shut down, so it is replaced before further use.
    // The new manager gets only definitions, so the 3 and the claimed flag must come from the
    // store.
    manager = start();
    EXPECT_EQ(manager->saveAchievementData(), (Records{{"a", 3, false}, {"b", 1, true}}));
}

TEST_F(AchievementManagerTest, HiddenAchievementsCountButShowNoCard)
{
    engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
    auto* manager = engine::GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
    for (const auto& [id, hidden] : {std::pair{"shown", false}, std::pair{"secret", true}}) {
        auto data = std::make_shared<AchievementData>();
        data->achievementID = id;
        data->achievementMax = 2;
        data->rewards = {RewardData{RewardType::Lp, 10.0f, {}}};
        data->isHidden = hidden;
        manager->listAchievementData.push_back(data);
    }
    auto* root = engine::GameObject::Create("Screen");
    auto* list = engine::GameObject::Create("Cards");
    list->transform()->SetParent(root->transform(), false);
    auto* own = root->AddComponent<UIAchievementScript>();
    std::string why;
    own->prefabCard = engine::Assets::LoadTemplate("UI/Achievements/Achievement Card", why);
    ASSERT_TRUE(own->prefabCard) << why;
    own->spawnParent = list->transform();

    own->Initialize();
    EXPECT_TRUE(own->cards().empty()) << "no cards before the achievements are loaded";
    manager->Load({}, {});
    // The first of these calls builds the two cards and the second must not add them again, so the
    // count stays 2.
    own->Initialize();
    own->Initialize();
    ASSERT_EQ(own->cards().size(), 2u);
    EXPECT_TRUE(own->cards()[0]->gameObject()->activeSelf());
    // The hidden achievement still has a card, only switched off, so card indexes keep matching
    // the definition list.
    EXPECT_FALSE(own->cards()[1]->gameObject()->activeSelf());
    GameSignals::achievementProgress.Raise("secret", 2);
    EXPECT_EQ(manager->GetSaveData("secret")->progress, 2);
}

} // namespace
