/*
 * Checks the quest journal screen, loaded from its real template, against a quest manager whose
 * definitions and saved records each test picks. A test creates the managers first and the screen
 * after them, then initialises or opens the journal, and from there changes quests through the
 * manager or presses buttons on the cards. Results are read from the screen itself: the active
 * children of a list, label texts, string IDs, colours and popups. Several tests change a quest
 * without refreshing the journal, which shows that it follows the manager's events. The last two
 * do the same work for mini quests and the daily quest, which have managers of their own.
 */
#include "game/quests/journal/QuestJournal.h"

#include "QuestFixture.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/core/daynight/DayNightManager.h"
#include "game/quests/daily/DailyQuestManager.h"
#include "game/quests/journal/MiniQuestCard.h"
#include "game/quests/journal/MiniQuestCardDescription.h"
#include "game/quests/journal/QuestCard.h"
#include "game/quests/journal/QuestJournalDailyQuestObjectiveCard.h"
#include "game/quests/mini/BountyMiniQuestData.h"
#include "game/quests/mini/DeliveryMiniQuestData.h"
#include "game/quests/mini/MiniQuestManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/widgets/ButtonWithSound.h"
#include "game/ui/widgets/UITabButton.h"

namespace {

// The journal screen's template over a quest manager of given definitions and saved records.
class QuestJournalTest : public QuestFixture {
protected:
    QuestJournal* Journal(std::vector<QuestNPC> definitions, const std::vector<Quest_Data>& saved = {})
    {
        // The scene comes first, then the quest manager with its records, then the screen, so that
        // the records are already loaded when a test initialises the journal.
        StartScene();
        quests = Manager(std::move(definitions), saved);
        return MakeJournal();
    }
    // Kept apart from Journal so that a test can put the screen over a quest manager that has not
    // loaded its records yet. If the template or its component is missing, the failure is recorded
    // and the result is null.
    QuestJournal* MakeJournal()
    {
        engine::GameObject* screen = engine::Assets::LoadTemplate("UI/Quest Journal/Quest Journal Screen")->Instantiate(nullptr);
        journal = screen ? screen->GetComponent<QuestJournal>() : nullptr;
        EXPECT_TRUE(journal);
        return journal;
    }
    // The names of the active objects under the parent, in sibling order.
    static Ids Listed(const engine::Transform* parent)
    {
        Ids names;
        for (int i = 0; i < parent->childCount(); ++i)
            if (parent->GetChild(i)->gameObject()->activeSelf()) names.push_back(parent->GetChild(i)->gameObject()->name());
        return names;
    }
    // The names of every object under the parent, in sibling order.
    static Ids Under(const engine::Transform* parent)
    {
        Ids names;
        for (int i = 0; i < parent->childCount(); ++i) names.push_back(parent->GetChild(i)->gameObject()->name());
        return names;
    }
    // Looks a card up by quest ID in one of the journal's lists. The same quest can have a card in
    // more than one list, so the list passed in decides which is returned. A miss records a
    // failure and gives null.
    QuestCard* Card(const std::vector<engine::Ref<QuestCard>>& list, const std::string& id) const
    {
        for (const auto& card : list)
            if (card && card->questID == id) return card.get();
        ADD_FAILURE() << "no card " << id;
        return nullptr;
    }
    // Reads the text whether or not it is visible; visibility is a separate question, answered by
    // ProgressShown.
    static std::string Progress(const QuestCard* card) { return card->questProgress->label()->text(); }
    static bool ProgressShown(const QuestCard* card) { return card->questProgress->gameObject()->activeSelf(); }

    // Neither pointer owns anything: the objects belong to the engine's scene, and each call to
    // Journal points both at new ones.
    QuestManager* quests = nullptr;
    QuestJournal* journal = nullptr;
};

TEST_F(QuestJournalTest, ListsActiveThenUpcomingThenCompletedWithTheirDividers)
{
    QuestNPC gate = Quest("Gate-1", 1);
    gate.showOnQuestLogWhenThisQuestDone = "Side-1";
    // Main-1 is claimed and Side-1 has a record with no progress, so one counts as completed and
    // the other as active. The other four have no record, and the links between quests decide
    // which of them are upcoming.
    journal = Journal({Quest("Main-1", 1, "Main-2"), Quest("Main-2", 1, "Main-3"), Quest("Main-3", 1),
                       Quest("Side-1", 2, {}, QuestType::SideQuest), gate, Quest("Free-1", 1)},
                      {{"Main-1", 1, true}, {"Side-1", 0, false}});
    journal->Initialize();
    // The full list holds a card for all six quests, while the two lists by type share the same
    // six as five and one. Side-1 therefore has two cards.
    ASSERT_EQ(journal->allQuestCardList.size(), 6u);
    EXPECT_EQ(journal->questCardList.size(), 5u);
    EXPECT_EQ(journal->sideQuestCardList.size(), 1u);
    // Main-2 heads no line but follows a completed quest; Gate-1 waits for Side-1's claim; Main-3 is not next to anything done.
    EXPECT_EQ(Listed(journal->allQuestCardParent.get()),
              (Ids{"Side-1", "Divider Upcoming", "Free-1", "Main-2", "Divider Completed", "Main-1"}));
    EXPECT_EQ(Card(journal->allQuestCardList, "Main-1")->CurrentStatus, QuestCardStatus::Inactive);
    EXPECT_EQ(Card(journal->allQuestCardList, "Gate-1")->CurrentStatus, QuestCardStatus::Invisible);
    EXPECT_EQ(Listed(journal->sideQuestCardParent.get()), (Ids{"Side-1"}));

    journal->ToggleShowCompletedQuests();
    EXPECT_EQ(Listed(journal->allQuestCardParent.get()), (Ids{"Side-1", "Divider Upcoming", "Free-1", "Main-2"}));
    // Reads every child, active or not, because this parent is where cards go that must not be
    // listed. Main-1 has joined the two quests that were never shown.
    EXPECT_EQ(Under(journal->hiddenAllQuestCardParent.get()), (Ids{"Main-1", "Main-3", "Gate-1"}));
    EXPECT_FALSE(journal->showCompletedQuestsCheckmark->activeSelf());
    EXPECT_TRUE(journal->hideCompletedQuestsCheckmark->activeSelf());

    // The quest manager's claim sorts the journal: Side-1 is done, so Gate-1 comes up.
    quests->AddQuestProgress("Side-1", 2);
    quests->ClaimCompletedQuest("Side-1");
    // With Side-1 claimed and completed quests hidden, only upcoming ones are left, so the
    // upcoming divider goes too. The journal is not initialised again in between.
    EXPECT_EQ(Listed(journal->allQuestCardParent.get()), (Ids{"Gate-1", "Free-1", "Main-2"}));
    EXPECT_EQ(Card(journal->allQuestCardList, "Gate-1")->CurrentStatus, QuestCardStatus::Upcoming);
}

TEST_F(QuestJournalTest, DividersShowOnlyBetweenTwoListedGroups)
{
    struct Case {
        const char* what;
        std::vector<Quest_Data> saved;
        Ids listed;
    };
    // A record without a claim makes a quest active, a claimed one makes it completed, and no
    // record leaves it upcoming. In the second row active and completed quests meet with nothing
    // upcoming between them, and no divider is expected there either.
    const Case cases[] = {
        {"nothing active", {}, {"A-1", "B-1", "C-1"}},
        {"nothing upcoming", {{"A-1", 0, false}, {"B-1", 0, false}, {"C-1", 1, true}}, {"A-1", "B-1", "C-1"}},
        {"nothing completed", {{"A-1", 0, false}}, {"A-1", "Divider Upcoming", "B-1", "C-1"}},
        {"all three", {{"A-1", 0, false}, {"C-1", 1, true}}, {"A-1", "Divider Upcoming", "B-1", "Divider Completed", "C-1"}},
    };
    for (const Case& c : cases) {
        journal = Journal({Quest("A-1", 1), Quest("B-1", 1), Quest("C-1", 1)}, c.saved);
        journal->Initialize();
        EXPECT_EQ(Listed(journal->allQuestCardParent.get()), c.listed) << c.what;
        // Each pass ends by shutting the engine loop down, because the next call to Journal starts
        // a scene of its own.
        engine::Loop::Shutdown();
    }
}

TEST_F(QuestJournalTest, AQuestKeptOutOfTheLogNeverShowsNorCallsForADivider)
{
    QuestNPC secret = Quest("Secret-1", 1);
    secret.showQuestOnQuestLog = false;
    // The secret quest is saved as active and the other is upcoming. If the secret one were
    // counted, the upcoming divider would appear above Free-1.
    journal = Journal({secret, Quest("Free-1", 1)}, {{"Secret-1", 0, false}});
    journal->Initialize();
    EXPECT_EQ(Listed(journal->allQuestCardParent.get()), (Ids{"Free-1"}));
    QuestCard* card = Card(journal->allQuestCardList, "Secret-1");
    // The card itself turns each of these statuses into Invisible, so the rule holds even when the
    // status does not come from the journal's sorting.
    for (QuestCardStatus status : {QuestCardStatus::Active, QuestCardStatus::Upcoming, QuestCardStatus::Inactive}) {
        card->UpdateStatus(status);
        EXPECT_EQ(card->CurrentStatus, QuestCardStatus::Invisible);
        EXPECT_FALSE(card->gameObject()->activeSelf());
    }
}

TEST_F(QuestJournalTest, ProgressShowsPastItsMaximumUntilTheClaimThenTheMaximumTwice)
{
    journal = Journal({Quest("Q-1", 3), Quest("Q-2", 3)}, {{"Q-1", 0, false}});
    journal->Initialize();
    QuestCard* card = Card(journal->questCardList, "Q-1");
    EXPECT_EQ(Progress(card), "0/3");
    // Progress is not cut off at the maximum: 0 plus 5 shows as 5/3. Only the claim changes the
    // text to 3/3.
    quests->AddQuestProgress("Q-1", 5);
    EXPECT_EQ(Progress(card), "5/3");
    EXPECT_TRUE(ProgressShown(card));
    quests->ClaimCompletedQuest("Q-1");
    EXPECT_EQ(card->CurrentStatus, QuestCardStatus::Inactive);
    EXPECT_EQ(Progress(card), "3/3");
    EXPECT_TRUE(card->inactivePanel->activeSelf());
    // A quest not started shows no progress once it is active again by hand.
    QuestCard* unstarted = Card(journal->questCardList, "Q-2");
    // Forcing the status does not create a record, and without one there is no progress to show.
    unstarted->UpdateStatus(QuestCardStatus::Active);
    EXPECT_FALSE(ProgressShown(unstarted));
}

TEST_F(QuestJournalTest, AnUpcomingCardHidesItsDetailsUnlessItsQuestShowsThem)
{
    QuestNPC veiled = Quest("Veiled-1", 1);
    // Hiding the details and hiding the progress are separate settings. Both are set here so that
    // the end of the test can show that only the first is lifted when the quest starts.
    veiled.showDetailsOnUpcomingQuest = false;
    veiled.questNameStringID = "veiled-name";
    veiled.hideProgress = true;
    QuestNPC open = Quest("Open-1", 1);
    open.questNameStringID = "open-name";
    journal = Journal({veiled, open});
    journal->Initialize();
    QuestCard* hidden = Card(journal->questCardList, "Veiled-1");
    EXPECT_EQ(hidden->questName->StringID(), QuestCard::kUpcomingNameID);
    EXPECT_EQ(hidden->questDescription->StringID(), QuestCard::kUpcomingDescID);
    // Opaque black turns the icon into a silhouette; the white expected after the start leaves the
    // picture in its own colours.
    EXPECT_EQ(hidden->npcIcon->color(), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    // This quest is upcoming as well but keeps the default setting, so its real name is shown.
    EXPECT_EQ(Card(journal->questCardList, "Open-1")->questName->StringID(), "open-name");
    // Starting the quest through the manager is enough to reveal the card; nothing here refreshes
    // the journal.
    quests->StartQuest("Veiled-1");
    EXPECT_EQ(hidden->CurrentStatus, QuestCardStatus::Active);
    EXPECT_EQ(hidden->questName->StringID(), "veiled-name");
    EXPECT_EQ(hidden->npcIcon->color(), glm::vec4(1.0f));
    EXPECT_FALSE(ProgressShown(hidden));
}

TEST_F(QuestJournalTest, TheFirstSwitchToTabZeroOnlySelectsItsButton)
{
    journal = Journal({Quest("Q-1", 1)});
    // Opened by hand so that the first switch can be seen to leave the panels alone: a full switch
    // to tab 0 would close this one.
    journal->mainQuestPanel->SetActive(true);
    journal->Initialize();
    EXPECT_TRUE(journal->allQuestPanel->activeSelf());
    EXPECT_TRUE(journal->mainQuestPanel->activeSelf());
    const UITabButton* all = journal->tabButtons[0].get();
    EXPECT_EQ(all->icon->color(), all->tabSelectedColor);
    journal->SwitchTab(2);
    EXPECT_EQ(journal->TabSelected, 2);
    EXPECT_FALSE(journal->allQuestPanel->activeSelf());
    // The later switch does close the panel that was opened by hand.
    EXPECT_FALSE(journal->mainQuestPanel->activeSelf());
    EXPECT_TRUE(journal->sideQuestPanel->activeSelf());
    EXPECT_EQ(all->icon->color(), all->tabUnselectedColor);
    // An index of 7 leaves the panel on show as it was.
    journal->ChangeTab(7);
    EXPECT_TRUE(journal->sideQuestPanel->activeSelf());
}

TEST_F(QuestJournalTest, TheMarkButtonAsksForListedMarkableQuestsInTheirPeriodOfTheDay)
{
    QuestNPC day = Quest("Day-1", 1);
    day.markableTargetIDEnum = MarkableTargetID::ch1TokoJar;
    day.sceneLocation = "City";
    // The copies are taken once the target and location are set, so each quest differs from the
    // first in a single respect: its time of day, being markable, or, for Done-1, its saved
    // record.
    QuestNPC night = day;
    night.QuestID = "Night-1";
    night.availableTime = QuestAvailableTime::NightOnly;
    QuestNPC plain = day;
    plain.QuestID = "Plain-1";
    plain.isMarkable = false;
    QuestNPC done = day;
    done.QuestID = "Done-1";
    journal = Journal({day, night, plain, done}, {{"Day-1", 0, false}, {"Night-1", 0, false}, {"Plain-1", 0, false}, {"Done-1", 1, true}});
    engine::GameObject::Create("Clock")->AddComponent<DayNightManager>()->period = DayPeriod::Noon;
    journal->OpenMenu();
    // These two are pressed first, while both popups are still hidden, so that a popup opened by a
    // later press cannot be mistaken for theirs.
    for (const char* id : {"Plain-1", "Done-1"}) {
        Card(journal->allQuestCardList, id)->markQuestButton->Press();
        EXPECT_FALSE(journal->markQuestPopUp->gameObject()->activeSelf()) << id;
        EXPECT_FALSE(journal->markQuestNotAvailablePopUp->gameObject()->activeSelf()) << id;
    }
    Card(journal->allQuestCardList, "Night-1")->markQuestButton->Press();
    EXPECT_TRUE(journal->markQuestNotAvailablePopUp->gameObject()->activeSelf());
    // Night-1 is refused at noon, and a refusal must not leave its target behind.
    EXPECT_TRUE(journal->markQuestTargetID.empty());
    Card(journal->allQuestCardList, "Day-1")->markQuestButton->Press();
    EXPECT_TRUE(journal->markQuestPopUp->gameObject()->activeSelf());
    // The target is kept as text, equal to the name of the enum value.
    EXPECT_EQ(journal->markQuestTargetID, "ch1TokoJar");
    EXPECT_EQ(journal->markQuestSceneLocation, "City");
    // Opening again forgets the target and hides the popups.
    journal->OpenMenu();
    EXPECT_TRUE(journal->markQuestTargetID.empty());
    EXPECT_FALSE(journal->markQuestPopUp->gameObject()->activeSelf());
}

TEST_F(QuestJournalTest, CardsWaitForTheQuestRecordsAndTheListenersLeaveWithTheJournal)
{
    // Set up by hand because the fixture's Manager helper loads the records at once, and this test
    // needs the time before that.
    StartScene();
    quests = engine::GameObject::Create("QuestManager")->AddComponent<QuestManager>();
    quests->questTable = std::make_shared<QuestTable>();
    quests->questTable->quests = {Quest("Q-1", 2)};
    MakeJournal();
    journal->InitialiseScreen();
    // Initialising without records builds nothing, and it must not count as done: the same call
    // has to build the card once the records are there.
    EXPECT_TRUE(journal->allQuestCardList.empty());
    quests->LoadQuestData({{"Q-1", 1, false}});
    journal->InitialiseScreen();
    ASSERT_EQ(journal->allQuestCardList.size(), 1u);
    EXPECT_EQ(Listed(journal->allQuestCardParent.get()), (Ids{"Q-1"}));

    engine::Object::Destroy(journal->gameObject());
    // The destruction gets time to complete before the manager raises events again.
    Frames();
    // A listener left behind would sort the destroyed journal's cards here.
    quests->AddQuestProgress("Q-1", 1);
    quests->ClaimCompletedQuest("Q-1");
    quests->StartQuest("Q-1");
    // The saved 1 plus 1 reaches the maximum of 2, so the claim goes through. It also has to
    // survive the StartQuest call made after it.
    EXPECT_TRUE(quests->IsCompletedQuestClaimed("Q-1"));
}

TEST_F(QuestJournalTest, MiniQuestCardsShowEachAcceptedQuestsCountersAndMarkItsTarget)
{
    journal = Journal({});
    auto bounty = std::make_shared<BountyMiniQuestData>();
    bounty->_questTitleID = "bounty-title";
    bounty->_questDescID = "bounty-desc";
    bounty->_enemyBounties.resize(2);
    bounty->markableTargetIDEnum = MarkableTargetID::ch1TokoJar;
    bounty->sceneLocation = "City";
    auto delivery = std::make_shared<DeliveryMiniQuestData>();
    delivery->_questTitleID = "delivery-title";
    delivery->_deliveryDatas = {{nullptr, "to-a", {}}, {nullptr, "to-b", {}}};
    auto* minis = engine::GameObject::Create("MiniQuestManager")->AddComponent<MiniQuestManager>();
    // Each tuple holds a quest with its current and maximum counters, one entry per bounty or
    // delivery. The casts to the base pointer give both tuples the same type, which the braced
    // list needs.
    for (const auto& [data, current, maximum] :
         {std::tuple{std::shared_ptr<BaseMiniQuestData>(bounty), std::vector<float>{1, 0}, std::vector<float>{3, 2.5f}},
          std::tuple{std::shared_ptr<BaseMiniQuestData>(delivery), std::vector<float>{1, 0}, std::vector<float>{1, 1}}}) {
        auto holder = std::make_shared<MiniQuestHolder>();
        holder->RestoreQuest(data, "npc", current, maximum);
        minis->TEMP_ACTIVEQUESTHOLDER.push_back(holder);
    }
    journal->OpenMenu();
    ASSERT_EQ(journal->miniQuestCardList.size(), 2u);
    // A plain copy of what one description line shows, so that the checks below do not have to
    // reach into the widgets.
    struct Line {
        bool shown;
        std::string text, count;
        bool icon;
    };
    const auto lines = [](const MiniQuestCard* card) {
        std::vector<Line> out;
        for (const auto& line : card->descriptions)
            out.push_back({line->gameObject()->activeSelf(), line->desc->StringID(), line->progress->text(),
                           line->objIcon->gameObject()->activeSelf()});
        return out;
    };
    const MiniQuestCard* bountyCard = journal->miniQuestCardList[0].get();
    const std::vector<Line> bountyLines = lines(bountyCard);
    // The card has three lines and the quest two bounties, so the third has to be hidden and not
    // left with old text.
    ASSERT_EQ(bountyLines.size(), 3u);
    EXPECT_TRUE(bountyLines[0].shown && bountyLines[1].shown && !bountyLines[2].shown);
    EXPECT_EQ(bountyLines[0].count, "1/3");
    // Whole numbers are written without decimals and fractions keep theirs: 1 of 3 is "1/3", while
    // 0 of 2.5 is "0/2.5".
    EXPECT_EQ(bountyLines[1].count, "0/2.5");
    EXPECT_TRUE(bountyLines[0].icon);
    EXPECT_EQ(bountyCard->questName->StringID(), "bounty-title");
    EXPECT_EQ(bountyCard->npcIcon->sprite(), bountyCard->questIcons[0]);
    const MiniQuestCard* deliveryCard = journal->miniQuestCardList[1].get();
    const std::vector<Line> deliveryLines = lines(deliveryCard);
    EXPECT_EQ(deliveryLines[0].text, "to-a");
    EXPECT_EQ(deliveryLines[1].text, "to-b");
    EXPECT_EQ(deliveryLines[0].count, "1/1");
    EXPECT_FALSE(deliveryLines[0].icon);
    EXPECT_FALSE(deliveryLines[2].shown);
    // The card picks its icon by the kind of quest: entry 0 for a bounty and entry 1 for a
    // delivery.
    EXPECT_EQ(deliveryCard->npcIcon->sprite(), deliveryCard->questIcons[1]);

    bountyCard->markQuestButton->Press();
    EXPECT_TRUE(journal->markQuestPopUp->gameObject()->activeSelf());
    EXPECT_EQ(journal->markQuestTargetID, "ch1TokoJar");
    EXPECT_EQ(journal->markQuestSceneLocation, "City");
    // A claimed quest leaves the manager; the next opening lists what is still accepted.
    minis->TEMP_ACTIVEQUESTHOLDER.erase(minis->TEMP_ACTIVEQUESTHOLDER.begin());
    journal->OpenMenu();
    ASSERT_EQ(journal->miniQuestCardList.size(), 1u);
    EXPECT_EQ(journal->miniQuestCardList[0]->questName->StringID(), "delivery-title");
}

TEST_F(QuestJournalTest, TheDailyPanelShowsTheObjectivesAndItsButtonClaimsOnceTheyAreDone)
{
    journal = Journal({});
    Frames(2);
    auto* daily = engine::GameObject::Create("DailyQuestManager")->AddComponent<DailyQuestManager>();
    DailyQuestContent quest;
    quest.objectives.resize(2);
    quest.objectives[0].objectiveType = MarkableTargetID::sqWitch;
    quest.objectives[0].completionRequired = 2;
    quest.objectives[1].objectiveType = MarkableTargetID::ch1TokoJar;
    quest.objectives[1].completionRequired = 1;
    daily->dailyQuestsList = {quest};
    daily->UseFakeClock("2026-06-01T12:00:00Z");
    // Opened before any daily quest is loaded, so the panel has to show its unavailable state
    // first. The later checks do not open the menu again, so the panel must update itself.
    journal->OpenMenu();
    EXPECT_EQ(journal->dailyQuestStatusText->StringID(), QuestJournal::kDailyUnavailableID);
    EXPECT_FALSE(journal->dailyQuestObjectiveCards[0]->gameObject()->activeSelf());
    daily->LoadDailyQuest();
    Frames(3);
    ASSERT_TRUE(daily->hasFinishedLoading);
    const auto row = [this](int i) { return journal->dailyQuestObjectiveCards[static_cast<std::size_t>(i)].get(); };
    // The text's ID is the prefix "daily-objective-" followed by the name of the enum value.
    EXPECT_EQ(row(0)->objText->StringID(), "daily-objective-sqWitch");
    EXPECT_EQ(row(0)->completionText->label()->text(), "0/2");
    EXPECT_TRUE(row(1)->gameObject()->activeSelf());
    // The quest has two objectives, so the third row stays hidden.
    EXPECT_FALSE(row(2)->gameObject()->activeSelf());
    EXPECT_EQ(journal->dailyQuestStatusText->StringID(), QuestJournal::kDailyInProgressID);
    EXPECT_FALSE(journal->dailyQuestClaimButton->gameObject()->activeSelf());

    // One more than the two required. The surplus is kept and shown as 3/2, and the quest becomes
    // ready only with the second objective done as well.
    daily->AddDailyQuestProgress(MarkableTargetID::sqWitch, 3);
    daily->AddDailyQuestProgress(MarkableTargetID::ch1TokoJar, 1);
    Frames(1);
    EXPECT_EQ(row(0)->completionText->label()->text(), "3/2");
    EXPECT_TRUE(row(0)->completedCheckmark->activeSelf());
    EXPECT_EQ(journal->dailyQuestStatusText->StringID(), QuestJournal::kDailyReadyID);
    ASSERT_TRUE(journal->dailyQuestClaimButton->gameObject()->activeSelf());

    journal->dailyQuestClaimButton->Press();
    // The claim is not checked straight after the press; it gets two frames to reach the saved
    // flag and the panel.
    Frames(2);
    EXPECT_TRUE(OfflineDataManager::Instance()->isCurrDailyQuestClaimed);
    EXPECT_EQ(journal->dailyQuestStatusText->StringID(), QuestJournal::kDailyClaimedID);
    EXPECT_FALSE(journal->dailyQuestClaimButton->gameObject()->activeSelf());
    EXPECT_TRUE(journal->dailyQuestCountdownText->gameObject()->activeSelf());
    // A full period is left, less the moment the claim took.
    const std::string left = journal->dailyQuestCountdownText->text();
    // The clock was set to noon UTC, where a countdown to midnight UTC would read about 12 hours.
    // The expected value is a whole day, and the second one allows for a claim that used up part
    // of a second.
    EXPECT_TRUE(left == "24:00:00" || left == "23:59:59") << left;
}

} // namespace
