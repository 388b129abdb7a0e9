/*
 * Checks the developer's cheat panel: it exists only while its setting is on, opening it stops
 * game time and lists unclaimed quests, and its buttons claim quests or hand out gifts. The
 * fixture builds a quest manager and a panel in code, and notes each claim in claimed. Two fakes
 * stand in for the receivers of achievement progress and rating, and record what arrives through
 * the game's signals. Row objects move between the list and a cache when the panel closes and
 * opens, so the tests can hold on to pointers to them.
 */
#include "game/core/cheats/Cheats.h"

#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/ui/Label.h"
#include "game/core/GameInputManager.h"
#include "game/core/GameManager.h"
#include "game/core/cheats/CompleteQuestButton.h"
#include "game/core/cheats/DeveloperSettings.h"
#include "game/interface/AchievementProgress.h"
#include "game/interface/GameSignals.h"
#include "game/quests/model/QuestManager.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Ids = std::vector<std::string>;

// Answers the achievement list and, once listening, notes the progress reported.
class FakeAchievements : public AchievementProgress {
public:
    // The handler captures this, so the connection must end with the object, or a later signal
    // would call into a destroyed fake.
    ~FakeAchievements() override { progress.Disconnect(); }
    Ids AchievementIDs() const override { return {"catch-10", "sell-5"}; }
    // Kept apart from construction so that a test decides from which moment progress is recorded.
    void Listen()
    {
        progress = GameSignals::achievementProgress.Connect([this](const std::string& id, int amount) { added.emplace_back(id, amount); });
    }
    std::vector<std::pair<std::string, int>> added;
    engine::Connection progress;
};

// Once listening, sums the rating gains reported.
struct FakeRating {
    // Ends the connection for the same reason as in FakeAchievements: the handler writes to a
    // member of this object.
    ~FakeRating() { gains.Disconnect(); }
    void Listen()
    {
        gains = GameSignals::ratingGained.Connect([this](float amount) { total += amount; });
    }
    float total = 0;
    engine::Connection gains;
};

class CheatsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Set before each test, since the panel reads it on waking and other tests here switch it
        // off.
        DeveloperSettings::SetCheatPanel(true);
        Quests({"Story0-1", "Side-2", "Side-3"}, {"Story0-1"});
    }
    void TearDown() override { engine::Loop::Shutdown(); }
    // The quest manager defining the quests, those given claimed; each claim is noted in claimed.
    void Quests(const Ids& ids, const Ids& alreadyClaimed)
    {
        if (quests) {
            // A second call replaces the manager that SetUp made. The frame lets the destruction
            // finish before the new one is created.
            engine::Object::Destroy(quests->gameObject());
            Frame();
        }
        quests = engine::GameObject::Create("Quests")->AddComponent<QuestManager>();
        quests->questTable = std::make_shared<QuestTable>();
        for (const std::string& id : ids) {
            QuestNPC npc;
            npc.QuestID = id;
            npc.isPlayFinishQuestSFX = false;
            quests->questTable->quests.push_back(npc);
        }
        std::vector<Quest_Data> saved;
        for (const std::string& id : alreadyClaimed) saved.push_back({id, 0, true});
        quests->LoadQuestData(saved);
        // Added after the saved quests are loaded, so claimed holds just the claims made during
        // the test and not those given as already claimed.
        quests->OnQuestClaimed.AddListener([this](const std::string& id) { claimed.push_back(id); });
    }
    static void Frame() { engine::Loop::RunFrame(1.0f / 60.0f); }

    // A panel as a scene holds it: the panel, its open button, the row parents and the claim button.
    Cheats* Panel()
    {
        engine::GameObject* root = engine::GameObject::Create("Cheats");
        // The root stays inactive while the parts are put together, so the panel does not wake
        // with references still unset.
        root->SetActive(false);
        auto* cheats = root->AddComponent<Cheats>();
        cheats->CheatList = Child(root, "CheatList");
        cheats->CheatList->SetActive(false);
        cheats->OpenButton = Child(root, "OpenButton");
        cheats->ClearQuestRoot = Child(cheats->CheatList.get(), "Rows")->transform();
        // The cache hangs from the root and not from the list, so rows parked there are no longer
        // among the list's children.
        cheats->CacheRoot = Child(root, "Cache")->transform();
        cheats->ClearQuestButton = Child(cheats->CheatList.get(), "Claim")->AddComponent<engine::Button>();
        cheats->QuestButtonTemplate = rowTemplate;
        // Wakes the panel. With the developer setting off it destroys itself here, and the pointer
        // returned is then that of a destroyed object.
        root->SetActive(true);
        return cheats;
    }
    static engine::GameObject* Child(engine::GameObject* parent, const std::string& name)
    {
        engine::GameObject* made = engine::GameObject::Create(name);
        made->transform()->SetParent(parent->transform(), false);
        return made;
    }
    // The rows in the list, as the quest buttons they are.
    static std::vector<CompleteQuestButton*> Rows(const Cheats* cheats)
    {
        std::vector<CompleteQuestButton*> out;
        // A row that is not a CompleteQuestButton would give a null entry, which RowIds would then
        // dereference.
        for (const auto& row : cheats->shownRows()) out.push_back(dynamic_cast<CompleteQuestButton*>(row.get()));
        return out;
    }
    static Ids RowIds(const Cheats* cheats)
    {
        Ids out;
        // Joins the quest's ID and the label's text, such as "Side-2/Side-2". A row without a text
        // gives the ID alone.
        for (const CompleteQuestButton* row : Rows(cheats)) out.push_back(row->QuestID + (row->text ? "/" + row->text->text() : ""));
        return out;
    }

    QuestManager* quests = nullptr;
    Ids claimed;
    // The smallest row the panel can use. Each "ref" names the "id" of a child, which ties text to
    // the Label child and Indicator to Tick. The number of braces matters: a list of pairs that
    // start with a string becomes a JSON object, and one more pair of braces around it makes an
    // array.
    std::shared_ptr<engine::Template> rowTemplate = std::make_shared<engine::Template>(
        "Cheats/QuestRow", "Cheats/QuestRow.json",
        nlohmann::json{
            {"name", "Row"},
            {"components",
             {{{"type", "CompleteQuestButton"}, {"fields", {{"text", {{"ref", "label"}}}, {"Indicator", {{"ref", "tick"}}}}}}}},
            {"children",
             {{{"name", "Label"}, {"id", "label"}, {"components", {{{"type", "Label"}}}}}, {{"name", "Tick"}, {"id", "tick"}}}}});
};

TEST_F(CheatsTest, PanelIsAbsentUnlessTheDeveloperSettingIsOn)
{
    DeveloperSettings::SetCheatPanel(false);
    Cheats* cheats = Panel();
    // Both pointers are read before a frame runs, while the destroyed panel object can still be
    // looked into.
    engine::GameObject* list = cheats->CheatList.get();
    engine::GameObject* open = cheats->OpenButton.get();
    EXPECT_TRUE(cheats->destroyed());
    EXPECT_TRUE(list == nullptr || list->destroyed());
    EXPECT_TRUE(open == nullptr || open->destroyed());
    Frame();
    EXPECT_TRUE(engine::Object::FindObjectsOfType<Cheats>(true).empty());
}

TEST_F(CheatsTest, OpeningPausesAndListsOnlyOpenQuests)
{
    Cheats* cheats = Panel();
    cheats->OpenCheatList();
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(GameInputManager::Instance()->IsInUIPanel());
    EXPECT_TRUE(cheats->CheatList->activeSelf());
    EXPECT_FALSE(cheats->OpenButton->activeSelf());
    // Story0-1 was claimed in SetUp, which leaves two of the three quests.
    EXPECT_EQ(RowIds(cheats), (Ids{"Side-2/Side-2", "Side-3/Side-3"}));

    cheats->CloseCheatList();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(GameInputManager::Instance()->IsInUIPanel());
    EXPECT_FALSE(cheats->CheatList->activeSelf());
    EXPECT_TRUE(cheats->OpenButton->activeSelf());
    EXPECT_TRUE(cheats->shownRows().empty());
    EXPECT_EQ(cheats->CacheRoot->childCount(), 2) << "rows are parked, never destroyed";

    // The cache goes from two rows to none and the list back to two, so no new rows were made.
    cheats->OpenCheatList();
    EXPECT_EQ(cheats->CacheRoot->childCount(), 0) << "parked rows are used again";
    EXPECT_EQ(cheats->ClearQuestRoot->childCount(), 2);
}

TEST_F(CheatsTest, SelectedQuestsAreClaimedInOrderAndTheirRowsParked)
{
    // Replaces the quests from SetUp so that three are open and the rows are Side-2, Side-3 and
    // Side-4, in that order.
    Quests({"Story0-1", "Side-2", "Side-3", "Side-4"}, {"Story0-1"});
    Cheats* cheats = Panel();
    cheats->OpenCheatList();
    // The claim button's state follows the selection when a frame runs, even with game time
    // stopped, so a frame comes before each check of it.
    Frame();
    EXPECT_FALSE(cheats->ClearQuestButton->interactable());
    // These pointers are still used after ClearQuest, which works because claimed rows are parked
    // and not destroyed.
    const auto rows = Rows(cheats);
    rows[2]->OnSelect();
    rows[0]->OnSelect();
    rows[1]->OnSelect();
    // A second select takes the quest out again, so Side-3 drops out and its indicator goes dark.
    // What remains is in the order of selection, Side-4 before Side-2, not in the order of the
    // rows.
    rows[1]->OnSelect();
    EXPECT_FALSE(rows[1]->Indicator->activeSelf());
    EXPECT_TRUE(rows[0]->Indicator->activeSelf());
    EXPECT_EQ(cheats->selectedQuestIDs(), (Ids{"Side-4", "Side-2"}));
    Frame();
    EXPECT_TRUE(cheats->ClearQuestButton->interactable());

    cheats->ClearQuest();
    // The claims arrive in the order of selection.
    EXPECT_EQ(claimed, (Ids{"Side-4", "Side-2"}));
    EXPECT_EQ(RowIds(cheats), (Ids{"Side-3/Side-3"}));
    EXPECT_TRUE(cheats->selectedQuestIDs().empty());
    EXPECT_FALSE(rows[0]->gameObject()->activeSelf());
    // A parked row is emptied, hidden and moved to the cache, so it carries no old quest when it
    // is used again.
    EXPECT_TRUE(rows[0]->QuestID.empty());
    EXPECT_EQ(rows[0]->transform()->parent(), cheats->CacheRoot.get());
    Frame();
    EXPECT_FALSE(cheats->ClearQuestButton->interactable());

    cheats->CloseCheatList();
    cheats->OpenCheatList();
    EXPECT_EQ(RowIds(cheats), (Ids{"Side-3/Side-3"})) << "claimed quests are gone from the list";
}

TEST_F(CheatsTest, ClosingWithASelectionClaimsNothing)
{
    Cheats* cheats = Panel();
    cheats->OpenCheatList();
    Rows(cheats)[0]->OnSelect();
    // Closing drops the selection without claiming it.
    cheats->CloseCheatList();
    EXPECT_TRUE(cheats->selectedQuestIDs().empty());
    EXPECT_TRUE(claimed.empty());
}

TEST_F(CheatsTest, GiftsReachTheirManagers)
{
    // Builds Story0-1 to Story0-14, none of them claimed, so that ClearAllTutorial has fourteen
    // quests to claim.
    Ids tutorial;
    for (int quest = 1; quest <= 14; ++quest) tutorial.push_back("Story0-" + std::to_string(quest));
    Quests(tutorial, {});
    auto* game = engine::GameObject::Create("Game")->AddComponent<GameManager>();
    FakeAchievements achievements;
    FakeRating rating;
    Cheats* cheats = Panel();

    // Absent managers are skipped.
    cheats->AddPopularity();
    cheats->AddAllAchievementProgress();
    // From here on the achievement list can be found. The handle is declared after the fake, so it
    // is destroyed before it.
    Registration<AchievementProgress>::Handle achievementsJoin(&achievements);
    achievements.Listen();
    rating.Listen();

    cheats->AddLP();
    cheats->AddLP();
    cheats->AddCrystal();
    cheats->AddPopularity();
    cheats->AddAllAchievementProgress();
    cheats->ClearAllTutorial();
    // Two AddLP calls give 50000 each.
    EXPECT_FLOAT_EQ(game->moneyLp(), 100000.0f);
    EXPECT_FLOAT_EQ(game->moneyCrsytal(), 1000.0f);
    // One call's worth, since the AddPopularity made before Listen was not recorded. In the same
    // way each achievement has a single entry of 10.
    EXPECT_FLOAT_EQ(rating.total, 1000.0f);
    EXPECT_EQ(achievements.added, (std::vector<std::pair<std::string, int>>{{"catch-10", 10}, {"sell-5", 10}}));
    ASSERT_EQ(claimed.size(), 14u);
    EXPECT_EQ(claimed.front(), "Story0-1");
    EXPECT_EQ(claimed.back(), "Story0-14");
}

TEST_F(CheatsTest, APanelThatNeverStartedDoesNothingWithoutTheDeveloperSetting)
{
    DeveloperSettings::SetCheatPanel(false);
    auto* game = engine::GameObject::Create("Game")->AddComponent<GameManager>();
    FakeAchievements achievements;
    Registration<AchievementProgress>::Handle achievementsJoin(&achievements);
    achievements.Listen();
    FakeRating rating;
    rating.Listen();
    engine::GameObject* inactive = engine::GameObject::Create("Inactive");
    // A component on an inactive object does not wake, so the panel has had no chance to destroy
    // itself although the setting is off. The calls below therefore have to be refused one by one.
    inactive->SetActive(false);
    auto* cheats = inactive->AddComponent<Cheats>();
    ASSERT_FALSE(cheats->destroyed());

    cheats->OpenCheatList();
    cheats->AddLP();
    cheats->AddCrystal();
    cheats->AddPopularity();
    cheats->AddAllAchievementProgress();
    cheats->ClearAllTutorial();
    // Side-2 is an open quest, so ClearQuest would claim it if this selection were accepted.
    cheats->AddSelectedQuest("Side-2");
    cheats->ClearQuest();
    EXPECT_FLOAT_EQ(game->moneyLp(), 0.0f);
    EXPECT_FLOAT_EQ(game->moneyCrsytal(), 0.0f);
    EXPECT_FLOAT_EQ(rating.total, 0.0f);
    EXPECT_TRUE(achievements.added.empty());
    EXPECT_TRUE(claimed.empty());
    EXPECT_TRUE(cheats->selectedQuestIDs().empty());
    // OpenCheatList was refused as well, so the input manager was not told that a panel is open.
    EXPECT_FALSE(GameInputManager::Instance()->IsInUIPanel());
}

} // namespace
