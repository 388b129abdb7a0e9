/*
 * Exercises QuestManager through the fixture's Quest and Manager helpers: a test lists definitions
 * and optional saved entries, calls the manager, then compares its records with the ids noted in
 * the fixture's events list. Saved entries hold id, progress and claimed flag, and Records prints
 * them as "id/progress" with "/claimed" added. A progress of -1 stands for a quest that has not
 * been started. Tests about popups, rewards or the stored record call StartScene first and let
 * frames pass so that the load can happen. Loops that build one manager per case destroy it and
 * run a frame before building the next.
 */
#include "QuestFixture.h"
#include "engine/core/GameObject.h"
#include "game/core/daynight/DayNightManager.h"
#include "game/interface/GameSignals.h"
#include "game/interface/QuestClaims.h"
#include "game/ui/UIUtilityManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/popups/BasePopupTextTemplate.h"
#include "game/ui/popups/OpenClosePopUp.h"
#include "game/ui/popups/PopUpWindowPageScript.h"
#include "game/ui/popups/PopupTextManager.h"

#include <optional>

namespace {

class QuestManagerTest : public QuestFixture {
protected:
    // The text id the default popup shows, or "none" while it shows nothing.
    static std::string DefaultPopupText()
    {
        // The popup may be missing or merely hidden. Both give "none", so a text left over in an
        // inactive popup is not mistaken for one on show.
        BasePopupTextTemplate* popup = PopupTextManager::Instance()->FindPopup(PopupTextManager::TOP_POP_UP);
        return popup && popup->gameObject()->activeSelf() ? popup->popupText->StringID() : std::string("none");
    }
};

TEST_F(QuestManagerTest, RecordsJoinTheLineBeforeTheFirstHyphenInSavedThenDefinitionOrder)
{
    // Story0-1 is defined third but has a saved entry, so its record comes first and the other
    // three follow in definition order. Cutting at the first hyphen turns "Side-a-b" into the line
    // "Side", not "Side-a", and puts Story0-1 and Story0-12 together in "Story0".
    QuestManager* quests =
        Manager({Quest("Story0-12", 1), Quest("Tutorial", 1), Quest("Story0-1", 1), Quest("Side-a-b", 1)}, {{"Story0-1", 2, false}});
    Ids lines;
    for (const QuestDataHolder& line : quests->QuestDatas) lines.push_back(line.questChain + ":" + std::to_string(line.QuestDatas.size()));
    EXPECT_EQ(lines, (Ids{"Story0:2", "Tutorial:1", "Side:1"}));
    EXPECT_EQ(Records(quests), (Ids{"Story0-1/2", "Story0-12/-1", "Tutorial/-1", "Side-a-b/-1"}));
}

TEST_F(QuestManagerTest, AvailabilityFollowsTheDayClockWhenTheQuestIsNotForAllTimes)
{
    struct Case {
        QuestAvailableTime time;
        // Empty means that the scene holds no DayNightManager at all, which is a case of its own:
        // a NightOnly quest is then unavailable, while an AllTheTime quest still is available.
        std::optional<DayPeriod> clock;
        bool available;
    };
    const Case cases[] = {
        {QuestAvailableTime::AllTheTime, std::nullopt, true},        {QuestAvailableTime::NightOnly, std::nullopt, false},
        {QuestAvailableTime::NightOnly, DayPeriod::Night, true},     {QuestAvailableTime::NightOnly, DayPeriod::Morning, false},
        {QuestAvailableTime::MorningOnly, DayPeriod::Morning, true}, {QuestAvailableTime::NoonOnly, DayPeriod::Noon, true},
        {QuestAvailableTime::EveningOnly, DayPeriod::Evening, true}, {QuestAvailableTime::EveningOnly, DayPeriod::Noon, false},
    };
    for (const Case& c : cases) {
        engine::GameObject* clock = nullptr;
        if (c.clock) {
            clock = engine::GameObject::Create("Clock");
            clock->AddComponent<DayNightManager>()->period = *c.clock;
        }
        QuestNPC npc = Quest("Timed", 1);
        npc.availableTime = c.time;
        EXPECT_EQ(npc.IsAvailableNow(), c.available) << static_cast<int>(c.time) << " at " << (c.clock ? static_cast<int>(*c.clock) : -1);
        // The clock is removed and a frame is run before the next case, so that no case reads the
        // period set by the one before it.
        if (clock) {
            engine::Object::Destroy(clock);
            Frames();
        }
    }
}

TEST_F(QuestManagerTest, LookupsAnswerFromTheFirstDefinitionAndFallBackWithoutOne)
{
    QuestNPC first = Quest("Q-1", 3, "Q-2");
    first.questDescStringID = "desc-1";
    first.hideProgress = true;
    first.isPlayStartQuestSFX = false;
    first.rewards = {{RewardType::Lp, 5.0f, ""}};
    // Two definitions share the id but differ in goal (3 against 9) and next quest. The lookups
    // below must give 3 and "Q-2", and the pair must yield a single record.
    QuestManager* quests = Manager({first, Quest("Q-1", 9, "Other")});
    const QuestData* record = quests->GetQuestData("Q-1");
    ASSERT_TRUE(record);
    EXPECT_EQ(quests->GetMaxProgress(*record), 3.0f);
    EXPECT_EQ(quests->GetQuestNext("Q-1"), "Q-2");
    EXPECT_EQ(quests->GetQuestDescriptionsStringID("Q-1"), "desc-1");
    EXPECT_TRUE(quests->IsHideQuestProgress("Q-1"));
    // Just the start sound was switched off, so the differing answers here show that the start and
    // finish flags are read separately.
    EXPECT_FALSE(quests->IsQuestPlayStartSFX("Q-1"));
    EXPECT_TRUE(quests->IsQuestPlayFinishSFX("Q-1"));
    EXPECT_TRUE(quests->IsQuestLevelRequirementMet("Q-1"));
    EXPECT_TRUE(quests->IsQuestAvailableTime("Q-1"));
    ASSERT_TRUE(quests->GetQuestRewards("Q-1"));
    EXPECT_EQ(quests->GetQuestRewards("Q-1")->size(), 1u);
    EXPECT_EQ(quests->GetAllQuestDatas().size(), 1u) << "one record per ID";

    // The goal of an undefined quest falls back to -1, and a progress of 5 lies above that. A
    // plain comparison of progress with goal would therefore call this record complete, so
    // completion also has to depend on the quest being defined.
    const QuestData stranger{"Nobody", 5, false};
    EXPECT_EQ(quests->GetQuestData("nobody"), nullptr);
    EXPECT_EQ(quests->GetQuestData("q-1"), nullptr) << "IDs compare case-sensitively";
    EXPECT_FALSE(quests->IsQuestComplete("Nobody"));
    EXPECT_FALSE(quests->IsQuestComplete(stranger));
    EXPECT_FALSE(quests->IsQuestStarted("Nobody"));
    EXPECT_FALSE(quests->IsCompletedQuestClaimed("Nobody"));
    EXPECT_FALSE(quests->IsQuestLevelRequirementMet("Nobody"));
    EXPECT_FALSE(quests->IsQuestPlayFinishSFX("Nobody"));
    EXPECT_FALSE(quests->IsQuestAvailableTime("Nobody"));
    EXPECT_EQ(quests->GetQuestNext("Nobody"), "");
    EXPECT_EQ(quests->GetMaxProgress(stranger), -1.0f);
    EXPECT_EQ(quests->GetQuestRewards("Nobody"), nullptr);
    EXPECT_EQ(quests->GetQuestNPCIcon(stranger), nullptr);
    EXPECT_EQ(quests->GetQuestDataOngoingProgress("Nobody"), nullptr);
}

TEST_F(QuestManagerTest, StartingTwiceStartsOnce)
{
    QuestManager* quests = Manager({Quest("Q-1", 3)});
    EXPECT_FALSE(quests->IsQuestStarted("Q-1"));
    quests->StartQuest("Q-1");
    quests->StartQuest("Q-1");
    // An id without a definition is ignored: it raises no start event, so the list below keeps its
    // single entry.
    quests->StartQuest("Nobody");
    EXPECT_EQ(events, (Ids{"start:Q-1"}));
    // Starting moves the progress from -1 to 0, which is what separates a started quest without
    // progress from one not yet started.
    EXPECT_EQ(quests->GetQuestData("Q-1")->CurrentProgress, 0);
    EXPECT_TRUE(quests->IsQuestStarted("Q-1"));
}

TEST_F(QuestManagerTest, ProgressIsRefusedUnlessStartedOpenAndUnclaimed)
{
    struct Case {
        const char* what;
        Quest_Data saved;
    };
    // Each case meets one ground for refusal: -1 is not started, 3 has reached the goal of 3, and
    // 1 of 3 is still open but already claimed.
    const Case cases[] = {{"not started", {"Q-1", -1, false}}, {"complete", {"Q-1", 3, false}}, {"claimed", {"Q-1", 1, true}}};
    for (const Case& c : cases) {
        events.clear();
        QuestManager* quests = Manager({Quest("Q-1", 3)}, {c.saved});
        quests->AddQuestProgress("Q-1", 1);
        EXPECT_EQ(quests->GetQuestData("Q-1")->CurrentProgress, c.saved.currProgress) << c.what;
        EXPECT_TRUE(events.empty()) << c.what;
        engine::Object::Destroy(quests->gameObject());
        Frames();
    }
}

TEST_F(QuestManagerTest, ProgressPastTheGoalFinishesThenReportsSavesOnceAndShowsThePopup)
{
    StartScene();
    QuestSaves saves;
    QuestNPC npc = Quest("Q-1", 3);
    npc.QuestPopUpTextID = "quest-course-1-progress";
    QuestManager* quests = Manager({npc});
    Frames(3);
    quests->StartQuest("Q-1");
    // Cleared after the start, so that the single collect expected below belongs to the progress
    // call alone.
    saves.collects = 0;
    quests->AddQuestProgress("Q-1", 5);
    EXPECT_EQ(quests->GetQuestData("Q-1")->CurrentProgress, 5) << "no clamp at the goal";
    // The finish is announced before the progress that caused it. A listener to the progress event
    // can therefore count on the finish having been raised already.
    EXPECT_EQ(events, (Ids{"start:Q-1", "finish:Q-1", "progress:Q-1"}));
    EXPECT_EQ(saves.collects, 1);
    // Nothing here saves explicitly, so the entry in the stored record was written by finishing
    // the quest.
    EXPECT_EQ(Saved(StoredRecord().questDataList), (Ids{"Q-1/5"}));
    EXPECT_EQ(DefaultPopupText(), "quest-course-1-progress");
    // At 5 of 3 the quest is complete, so this further step is refused and the progress stays at
    // 5.
    quests->AddQuestProgress("Q-1", 1);
    EXPECT_EQ(quests->GetQuestData("Q-1")->CurrentProgress, 5);
}

TEST_F(QuestManagerTest, ProgressWithoutAPopupTextIsSilentAndAnUnfinishedStepSavesNothing)
{
    StartScene();
    QuestSaves saves;
    QuestManager* quests = Manager({Quest("Q-1", 3)});
    Frames(3);
    quests->StartQuest("Q-1");
    saves.collects = 0;
    // One of three leaves the quest unfinished: it raises the progress event but neither a finish
    // nor a save. The definition has no popup text id, so the popup stays hidden too.
    quests->AddQuestProgress("Q-1", 1);
    EXPECT_EQ(events, (Ids{"start:Q-1", "progress:Q-1"}));
    EXPECT_EQ(saves.collects, 0);
    EXPECT_EQ(DefaultPopupText(), "none");
}

TEST_F(QuestManagerTest, TheProgressReportAddsToTheQuest)
{
    QuestManager* quests = Manager({Quest("Q-1", 3)});
    quests->StartQuest("Q-1");
    // The signal is raised without touching the manager, so the progress can arrive only if the
    // manager listens to it.
    GameSignals::questProgress.Raise("Q-1", 2);
    EXPECT_EQ(quests->GetQuestData("Q-1")->CurrentProgress, 2);
}

TEST_F(QuestManagerTest, AClaimGrantsAnnouncesAndCountsOnceEvenWhenClaimedAgain)
{
    StartScene();
    QuestNPC main = Quest("Q-1", 3);
    main.rewards = {{RewardType::Lp, 50.0f, ""}, {RewardType::Item, 2.0f, "box"}};
    QuestNPC side = Quest("S-1", 1, {}, QuestType::SideQuest);
    QuestManager* quests = Manager({main, side});
    Frames(3);
    GameManager* game = GameManager::Instance();
    // Read before the claims, because the check below compares against this balance plus one
    // payment of 50. A repeated payment would give 100 more.
    const float lp = game->GetCurrency(CurrencyType::Lp);

    quests->ClaimCompletedQuest("Q-1");
    quests->ClaimCompletedQuest("Q-1");
    quests->ClaimCompletedQuest("S-1");
    EXPECT_EQ(events, (Ids{"claimed:Q-1", "claimed:S-1"})) << "a claim needs no completion, and a second one does nothing";
    EXPECT_FLOAT_EQ(game->GetCurrency(CurrencyType::Lp), lp + 50.0f);
    // One entry of two boxes: the second claim of Q-1 must not hand them out again.
    EXPECT_EQ(bag.given, (Ids{"boxx2/"}));
    EXPECT_TRUE(notices.feed.empty()) << "the claim grants quietly: its giver or story shows the rewards";
    // The claims have to save by themselves, as no save is requested here. Both quests keep a
    // progress of -1 next to their claimed flag because neither was ever started, and each counts
    // towards the total of its own quest type.
    const PlayerData_Storage record = StoredRecord();
    EXPECT_EQ(record.mainQuestCompleted, 1);
    EXPECT_EQ(record.sideQuestCompleted, 1);
    EXPECT_EQ(Saved(record.questDataList), (Ids{"Q-1/-1/claimed", "S-1/-1/claimed"}));
}

TEST_F(QuestManagerTest, AClaimWhoseItemsDoNotFitIsRefusedWholeUntilThereIsRoom)
{
    StartScene();
    QuestNPC npc = Quest("Q-1", 1);
    npc.rewards = {{RewardType::Lp, 50.0f, ""}, {RewardType::Item, 2.0f, "box"}};
    QuestManager* quests = Manager({npc});
    Frames(3);
    const float lp = GameManager::Instance()->GetCurrency(CurrencyType::Lp);
    // One slot short of the two boxes. The refusal must come before any reward is granted,
    // otherwise the Lp would be paid now and paid again by the later claim.
    bag.room = 1;
    quests->ClaimCompletedQuest("Q-1");
    EXPECT_EQ(notices.banners, (Ids{"popup-inventory-full@3"}));
    EXPECT_FALSE(quests->IsCompletedQuestClaimed("Q-1"));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(bag.given.empty());
    EXPECT_FLOAT_EQ(GameManager::Instance()->GetCurrency(CurrencyType::Lp), lp);
    EXPECT_EQ(OfflineDataManager::Instance()->mainQuestCompleted, 0);

    // The refused claim left the quest unclaimed, so the same call succeeds once both boxes fit.
    bag.room = 2;
    quests->ClaimCompletedQuest("Q-1");
    EXPECT_TRUE(quests->IsCompletedQuestClaimed("Q-1"));
    EXPECT_EQ(bag.given, (Ids{"boxx2/"}));
}

TEST_F(QuestManagerTest, TheOngoingQuestIsTheFirstUnclaimedAlongTheNextLinks)
{
    struct Case {
        const char* from;
        std::vector<Quest_Data> saved;
        const char* found;
    };
    // The links run L-1 to L-2 to L-3, and the claimed flag alone decides whether a quest is
    // passed over. L-2 is skipped with a progress of 0 because it is claimed, while in the last
    // case L-3 is returned although 5 is past its goal of 1. With all three claimed the walk runs
    // off the end and finds nothing.
    const Case cases[] = {
        {"L-1", {}, "L-1"},
        {"L-1", {{"L-1", 1, true}}, "L-2"},
        {"L-1", {{"L-1", 1, true}, {"L-2", 0, true}}, "L-3"},
        {"L-1", {{"L-1", 1, true}, {"L-2", 0, true}, {"L-3", -1, true}}, nullptr},
        {"L-2", {{"L-2", 1, true}, {"L-3", 5, false}}, "L-3"},
    };
    for (const Case& c : cases) {
        QuestManager* quests = Manager({Quest("L-1", 1, "L-2"), Quest("L-2", 1, "L-3"), Quest("L-3", 1)}, c.saved);
        const QuestData* found = quests->GetQuestDataOngoingProgress(c.from);
        EXPECT_EQ(found ? found->QuestID : "none", c.found ? c.found : "none") << c.from << " with " << c.saved.size() << " claimed";
        engine::Object::Destroy(quests->gameObject());
        Frames();
    }
}

TEST_F(QuestManagerTest, TheOngoingWalkEndsOnACircleOfClaimedQuests)
{
    // Both quests are claimed and point at each other, so the walk meets neither an open quest nor
    // an end of the links. It has to notice the repeat and return null instead of going round
    // forever.
    QuestManager* quests = Manager({Quest("L-1", 1, "L-2"), Quest("L-2", 1, "L-1")}, {{"L-1", 1, true}, {"L-2", 1, true}});
    EXPECT_EQ(quests->GetQuestDataOngoingProgress("L-1"), nullptr);
}

TEST_F(QuestManagerTest, LoadKeepsTheFirstEntryAddsMissingQuestsAutoClaimsAndRunsOnce)
{
    QuestNPC autoClaimed = Quest("A-1", 2);
    autoClaimed.autoClaimFinishedQuestOnLoad = true;
    QuestManager* quests =
        Manager({Quest("Story0-3", 5), autoClaimed, Quest("New-1", 1)}, {{"Story0-3", 2, false}, {"Story0-3", 4, true}, {"A-1", 2, false}});
    EXPECT_EQ(Records(quests), (Ids{"Story0-3/2", "A-1/2/claimed", "New-1/-1"}));
    quests->LoadQuestData({{"New-1", 1, true}});
    EXPECT_EQ(quests->GetQuestData("New-1")->CurrentProgress, -1) << "a second load does nothing";
}

TEST_F(QuestManagerTest, TheTutorialIsPutBackWhenItsNinthStepIsClaimedAndItsTwelfthIsNot)
{
    struct Case {
        bool twelfthClaimed;
        Ids records;
    };
    // With the twelfth step unclaimed, steps 9 to 12 lose both progress and claim and must be
    // played again, while step 8 keeps its claim. With it claimed, nothing is changed.
    const Case cases[] = {
        {false, {"Story0-8/1/claimed", "Story0-9/-1", "Story0-10/-1", "Story0-11/-1", "Story0-12/-1"}},
        {true, {"Story0-8/1/claimed", "Story0-9/1/claimed", "Story0-10/1/claimed", "Story0-11/1/claimed", "Story0-12/1/claimed"}},
    };
    for (const Case& c : cases) {
        std::vector<QuestNPC> chapter;
        std::vector<Quest_Data> saved;
        for (int step = 8; step <= 12; ++step) {
            const std::string id = "Story0-" + std::to_string(step);
            chapter.push_back(Quest(id, 1));
            // Steps 8 to 11 are saved as claimed in both cases; the flag of the twelfth is the one
            // difference between them.
            saved.push_back({id, 1, step < 12 || c.twelfthClaimed});
        }
        QuestManager* quests = Manager(chapter, saved);
        EXPECT_EQ(Records(quests), c.records) << "twelfth claimed: " << c.twelfthClaimed;
        engine::Object::Destroy(quests->gameObject());
        Frames();
    }
}

TEST_F(QuestManagerTest, ASavedQuestThisBuildDoesNotDefineIsKeptThroughSaves)
{
    PlayerData_Storage saved;
    saved.questDataList = {{"Retired-1", 4, true}, {"Q-1", 1, false}, {"Retired-2", 0, false}};
    // The record must be in place before the scene starts, since the load in the following frames
    // reads it.
    PutText(PlayerRecordCodec::Write(saved));
    StartScene();
    // Made before any frame runs, so the manager and its table exist when the saved quests are
    // handed out.
    auto* quests = engine::GameObject::Create("QuestManager")->AddComponent<QuestManager>();
    quests->questTable = std::make_shared<QuestTable>();
    quests->questTable->quests = {Quest("Q-1", 3)};
    Frames(3);
    EXPECT_EQ(Records(quests), (Ids{"Q-1/1"}));
    EXPECT_EQ(quests->GetQuestData("Retired-1"), nullptr);
    quests->AddQuestProgress("Q-1", 1);
    OfflineDataManager::Instance()->SaveAllData(true, false, false);
    // Q-1 has moved from 1 to 2. The undefined quests have no record in the manager but are
    // written back unchanged, after the known ones and in their saved order.
    EXPECT_EQ(Saved(StoredRecord().questDataList), (Ids{"Q-1/2", "Retired-1/4/claimed", "Retired-2/0"}));
}

TEST_F(QuestManagerTest, AManagerMadeAfterTheLoadLeavesTheSavedQuestsAsTheyAre)
{
    PlayerData_Storage saved;
    saved.questDataList = {{"Q-1", 2, false}, {"Q-2", 1, true}};
    PutText(PlayerRecordCodec::Write(saved));
    StartScene();
    // The load completes in these frames while no manager exists, so the one made next never
    // receives the saved quests.
    Frames(3);
    auto* quests = engine::GameObject::Create("QuestManager")->AddComponent<QuestManager>();
    quests->questTable = std::make_shared<QuestTable>();
    quests->questTable->quests = {Quest("Q-1", 3)};
    Frames(1);
    // The rest means something only if the manager missed the load. Its record of Q-1 must then
    // not replace the saved 2, and Q-2, which it does not define, must survive as well.
    ASSERT_FALSE(quests->isQuestDataLoaded);
    OfflineDataManager::Instance()->SaveAllData(true, false, false);
    EXPECT_EQ(Saved(StoredRecord().questDataList), (Ids{"Q-1/2", "Q-2/1/claimed"}));
}

TEST_F(QuestManagerTest, ANewLevelAnnouncesItsQuestsInOneNoticeWindow)
{
    QuestNPC a = Quest("A-1", 1), b = Quest("B-1", 1), c = Quest("C-1", 1);
    a.minLevelRequirement = 2;
    b.minLevelRequirement = 3;
    c.minLevelRequirement = 2;
    QuestManager* quests = Manager({a, b, c});
    UIUtilityManager* ui = UIUtilityManager::Instance();
    // Level 9 lies above every minimum here and still announces nothing: a quest is announced when
    // its minimum equals the new level, not whenever it is met.
    quests->LeveledUpCheckQuest(9);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(ui->popUpWindow->gameObject()->activeSelf()) << "a level no quest names shows nothing";

    quests->LeveledUpCheckQuest(2);
    EXPECT_EQ(events, (Ids{"new:A-1", "new:C-1"}));
    EXPECT_TRUE(ui->popUpWindow->gameObject()->activeSelf());
    EXPECT_EQ(ui->popUpWindowTitle->StringID(), "popup_window_notice_title");
    EXPECT_EQ(ui->popUpWindowPages[0]->texts[0]->StringID(), QuestManager::kNewQuestNoticeID);
}

TEST_F(QuestManagerTest, TheCheatPanelSeesTheManagersQuests)
{
    QuestManager* quests = Manager({Quest("Q-1", 1), Quest("Q-2", 1)}, {{"Q-2", 1, true}});
    // The manager itself is the registered QuestClaims, so code that knows just the interface
    // works on the same records.
    QuestClaims* claims = QuestClaims::Registered();
    ASSERT_EQ(claims, quests);
    const auto listed = claims->ListQuests();
    ASSERT_EQ(listed.size(), 2u);
    // Q-2 is defined second but has the saved entry, so it is listed first.
    EXPECT_EQ(listed[0].questID, "Q-2");
    EXPECT_TRUE(listed[0].claimed);
    claims->ClaimCompletedQuest("Q-1");
    EXPECT_TRUE(quests->IsCompletedQuestClaimed("Q-1"));
}

} // namespace
