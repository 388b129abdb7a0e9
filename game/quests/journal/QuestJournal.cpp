/*
 * Runs the quest journal screen: quest cards on three tabs, mini-quest cards, the daily quest and
 * the map-marking popups. Initialize builds the quest cards once, when quest data is loaded, and
 * quest events then call SortCard, which regroups every list through SortList. Mini-quest cards
 * are rebuilt at each opening, while the daily quest is refreshed every frame. A mark request from
 * a card is kept in markQuestTargetID and markQuestSceneLocation until SetMarker passes it to the
 * map screen.
 */
#include "game/quests/journal/QuestJournal.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"
#include "game/core/save/OfflineDataManager.h"
#include "game/quests/daily/DailyQuestManager.h"
#include "game/quests/journal/MiniQuestCard.h"
#include "game/quests/journal/QuestCard.h"
#include "game/quests/journal/QuestJournalDailyQuestObjectiveCard.h"
#include "game/quests/mini/MiniQuestManager.h"
#include "game/quests/model/QuestManager.h"
#include "game/ui/animation/AnimationOpenClose.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/map/MapScreenScript.h"
#include "game/ui/screens/UIScreenKey.h"
#include "game/ui/screens/UIScreenRegistry.h"
#include "game/ui/widgets/ButtonWithSound.h"
#include "game/ui/widgets/UITabButton.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

namespace {

QuestManager* Quests() { return QuestManager::HasInstance() ? QuestManager::Instance() : nullptr; }

void SetShown(engine::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

// Puts the card under the parent (when there is one) at the sibling index.
void Place(QuestCard* card, engine::Transform* parent, int index)
{
    // The parent comes first, since a sibling index counts among the children of the current
    // parent.
    if (parent) card->transform()->SetParent(parent, false);
    card->transform()->SetSiblingIndex(index);
}

// The quest-line heads after quest Q with next N joined: a head that reached Q moves on to N, taking
// over N's own line when N headed one; a quest no head reached starts a line.
void JoinLine(std::map<std::string, std::string>& heads, const std::string& quest, const std::string& next)
{
    const auto reached = std::find_if(heads.begin(), heads.end(), [&](const auto& head) { return head.second == quest; });
    if (reached != heads.end()) {
        const auto nextHead = heads.find(next);
        // With heads A to B and C to D, joining B to C gives A to D and drops C as a head. The
        // second test covers a loop: with A to B, joining B to A finds the same entry twice, and
        // erasing it would lose the line's only head.
        if (nextHead != heads.end() && nextHead != reached) {
            reached->second = nextHead->second;
            heads.erase(nextHead);
        } else {
            reached->second = next;
        }
    } else if (!heads.contains(quest)) {
        heads[quest] = next;
    }
}

} // namespace

// Content refers to fields and methods by these strings, so a string has to stay as it is even
// when its C++ member is renamed.
void QuestJournal::Register()
{
    auto type = engine::TypeRegistry::Component<QuestJournal>("QuestJournal");
    IUIScreen::Describe(type);
    type.Field("anims", &QuestJournal::anims)
        .Field("tabButtons", &QuestJournal::tabButtons)
        .Field("TabSelected", &QuestJournal::TabSelected)
        .Field("dayNightSprite", &QuestJournal::dayNightSprite)
        .Field("questCardPrefab", &QuestJournal::questCardPrefab)
        .Field("allQuestPanel", &QuestJournal::allQuestPanel)
        .Field("allQuestCardParent", &QuestJournal::allQuestCardParent)
        .Field("hiddenAllQuestCardParent", &QuestJournal::hiddenAllQuestCardParent)
        .Field("allQuestCardDevider", &QuestJournal::allQuestCardDevider)
        .Field("mainQuestPanel", &QuestJournal::mainQuestPanel)
        .Field("questCardParent", &QuestJournal::questCardParent)
        .Field("hiddenQuestCardParent", &QuestJournal::hiddenQuestCardParent)
        .Field("questCardDevider", &QuestJournal::questCardDevider)
        .Field("sideQuestPanel", &QuestJournal::sideQuestPanel)
        .Field("sideQuestCardParent", &QuestJournal::sideQuestCardParent)
        .Field("hiddenSideQuestCardParent", &QuestJournal::hiddenSideQuestCardParent)
        .Field("sideQuestCardDevider", &QuestJournal::sideQuestCardDevider)
        .Field("showCompletedQuestsCheckmark", &QuestJournal::showCompletedQuestsCheckmark)
        .Field("hideCompletedQuestsCheckmark", &QuestJournal::hideCompletedQuestsCheckmark)
        .Field("markQuestPopUp", &QuestJournal::markQuestPopUp)
        .Field("markQuestNotAvailablePopUp", &QuestJournal::markQuestNotAvailablePopUp)
        .Field("showCompletedQuests", &QuestJournal::showCompletedQuests)
        .Field("miniQuestCardPrefab", &QuestJournal::miniQuestCardPrefab)
        .Field("miniQuestCardParent", &QuestJournal::miniQuestCardParent)
        .Field("dailyQuestObjectiveCards", &QuestJournal::dailyQuestObjectiveCards)
        .Field("dailyQuestClaimButton", &QuestJournal::dailyQuestClaimButton)
        .Field("dailyQuestStatusText", &QuestJournal::dailyQuestStatusText)
        .Field("dailyQuestCountdownText", &QuestJournal::dailyQuestCountdownText)
        .Method("OpenMenu", &QuestJournal::OpenMenu)
        .Method("CloseMenu", &QuestJournal::CloseMenu)
        .Method("CloseUI", &QuestJournal::CloseUI)
        .Method("SwitchTab", &QuestJournal::SwitchTab)
        .Method("ChangeTab", &QuestJournal::ChangeTab)
        .Method("SortCard", &QuestJournal::SortCard)
        .Method("SortMainSideQuestCards", &QuestJournal::SortMainSideQuestCards)
        .Method("ToggleShowCompletedQuests", &QuestJournal::ToggleShowCompletedQuests)
        .Method("ShowMarkQuestPopup", &QuestJournal::ShowMarkQuestPopup)
        .Method("SetMarker", &QuestJournal::SetMarker)
        .Method("CloseMarkQuestPopup", &QuestJournal::CloseMarkQuestPopup)
        .Method("OpenMarkQuestNotAvailablePopUp", &QuestJournal::OpenMarkQuestNotAvailablePopUp)
        .Method("CloseMarkQuestNotAvailablePopUp", &QuestJournal::CloseMarkQuestNotAvailablePopUp)
        .Method("OnClickClaimDailyQuestReward", &QuestJournal::OnClickClaimDailyQuestReward);
}

QuestJournal::QuestJournal()
{
    screenKey = UIScreenKey::QuestLog;
    openSound = "Open Achievement";
}

std::string QuestJournal::TargetName(MarkableTargetID target)
{
    // A target missing from the table gives an empty name, which SetMarker later ignores.
    for (const auto& [name, value] : kMarkableTargetNames)
        if (value == target) return std::string(name);
    return {};
}

// Hands out pointers to the journal's own lists, so cards added through the result land in the
// real list. Tab 0 and any unknown number give the list of all quests.
QuestJournal::TabList QuestJournal::Tab(int tab)
{
    switch (tab) {
    case 1: return {&questCardList, questCardParent.get(), hiddenQuestCardParent.get(), &questCardDevider};
    case 2: return {&sideQuestCardList, sideQuestCardParent.get(), hiddenSideQuestCardParent.get(), &sideQuestCardDevider};
    default: return {&allQuestCardList, allQuestCardParent.get(), hiddenAllQuestCardParent.get(), &allQuestCardDevider};
    }
}

QuestCard* QuestJournal::MakeCard(const TabList& list)
{
    engine::GameObject* made = questCardPrefab && list.visible ? questCardPrefab->Instantiate(list.visible) : nullptr;
    auto* card = made ? made->GetComponent<QuestCard>() : nullptr;
    if (!card) {
        engine::Log::Error("QuestJournal '{}': {}", name(),
                           list.visible ? "the card template makes no quest card" : "a tab has no card parent");
        // An object without a quest card would otherwise stay under the parent with no list
        // knowing of it.
        if (made) engine::Object::Destroy(made);
        return nullptr;
    }
    list.cards->emplace_back(card);
    return card;
}

// May be called repeatedly. Until the quest data is loaded it returns without setting the flag, so
// a journal opened too early tries again at the next opening.
void QuestJournal::Initialize()
{
    QuestManager* quests = Quests();
    if (initialised_ || !quests || !quests->isQuestDataLoaded) return;
    // Set before the cards are built, so a failing template is not tried again and no quest gets
    // its cards twice.
    initialised_ = true;
    std::map<std::string, std::string> heads;
    for (const QuestData& record : quests->GetAllQuestDatas()) {
        const QuestNPC* definition = quests->GetQuestNPC(record.QuestID);
        if (!definition) continue;
        // Each quest gets two cards, one on the side or main tab and one on the tab of all quests;
        // whatever is not a side quest counts as main.
        const TabList lists[] = {Tab(definition->questType == QuestType::SideQuest ? 2 : 1), Tab(0)};
        QuestCard* cards[2] = {MakeCard(lists[0]), MakeCard(lists[1])};
        // The template or parent would fail the same way for the next quest, so building stops
        // here instead of logging an error for each one.
        if (!cards[0] || !cards[1]) break;
        JoinLine(heads, definition->QuestID, definition->NextQuestID);
        for (int i = 0; i < 2; ++i) {
            cards[i]->gameObject()->SetName(definition->QuestID);
            cards[i]->AssignCard(*definition, this);
            // Worked out again for the cards already in the list, because joining this quest can
            // take the head's place from an earlier one.
            for (const auto& card : *lists[i].cards)
                if (card) card->firstQuestLine = heads.contains(card->questID);
        }
    }
    SortCard();
    for (engine::EventList<std::string>* event : {&quests->OnQuestStart, &quests->OnAddProgress, &quests->OnQuestClaimed})
        // Bound to the journal's life: it may be destroyed without ever having been created (an inactive screen).
        event->AddListener(this, [this](const std::string&) { SortCard(); });
    ShowToggle();
    SwitchTab(0);
}

void QuestJournal::InitialiseScreen() { Initialize(); }

void QuestJournal::SortCard()
{
    // A quest has cards in two lists, so all three are sorted whichever quest changed.
    for (int tab = 0; tab < 3; ++tab) SortList(Tab(tab));
}

void QuestJournal::SortMainSideQuestCards() { SortCard(); }

// Sorts the cards into four groups, then walks the groups in display order, giving each card its
// parent, sibling index and status. Group membership is worked out afresh from the quest records
// on each call, so nothing has to be carried over from the last sort.
void QuestJournal::SortList(const TabList& list)
{
    const QuestManager* quests = Quests();
    if (!quests) return;
    std::vector<QuestCard*> active, upcoming, completed, hidden;
    for (const auto& ref : *list.cards) {
        QuestCard* card = ref.get();
        if (!card) continue;
        const QuestData* record = quests->GetQuestData(card->questID);
        const QuestNPC* definition = quests->GetQuestNPC(card->questID);
        // A card kept out of the log never counts as listed, so no divider stands beside it alone.
        if (!record || !definition || card->isHiddenFromLog) hidden.push_back(card);
        else if (record->isClaimed) completed.push_back(card);
        else if (record->IsStarted()) active.push_back(card);
        else if (card->firstQuestLine && (definition->showOnQuestLogWhenThisQuestDone.empty() ||
                                          quests->IsCompletedQuestClaimed(definition->showOnQuestLogWhenThisQuestDone)))
            upcoming.push_back(card);
        else hidden.push_back(card);
    }
    // Claiming a quest brings up its successor. In a line A, B, C with A claimed, B moves from
    // hidden to upcoming and C stays hidden until B is claimed. A successor already started or
    // claimed is not in the hidden group, so it is left where it is.
    for (const QuestCard* done : completed) {
        const std::string next = quests->GetQuestNext(done->questID);
        const auto found = std::find_if(hidden.begin(), hidden.end(),
                                        [&](const QuestCard* card) { return card->questID == next && !card->isHiddenFromLog; });
        if (next.empty() || found == hidden.end()) continue;
        upcoming.push_back(*found);
        // Erased only after the card was copied to upcoming, as the erase invalidates the
        // iterator.
        hidden.erase(found);
    }

    engine::GameObject* activeDivider = !list.dividers->empty() ? (*list.dividers)[0].get() : nullptr;
    engine::GameObject* completedDivider = list.dividers->size() > 1 ? (*list.dividers)[1].get() : nullptr;
    // One running index orders cards and dividers under the visible parent. With two active, one
    // upcoming and one completed card, completed ones shown, the active cards take 0 and 1, the
    // first divider 2, the upcoming card 3, the second divider 4 and the completed card 5.
    int index = 0;
    for (QuestCard* card : active) {
        Place(card, list.visible, index++);
        card->UpdateStatus(QuestCardStatus::Active);
    }
    // The divider takes its slot now, right after the active cards; whether it shows is settled
    // once the upcoming cards are counted.
    if (activeDivider && !active.empty()) activeDivider->transform()->SetSiblingIndex(index++);
    int placedUpcoming = 0;
    for (QuestCard* card : upcoming) {
        // A quest whose level requirement is unmet is parked under the hidden parent. The next
        // sort after the level is reached lists it.
        if (quests->IsQuestLevelRequirementMet(card->questID)) {
            Place(card, list.visible, index++);
            card->UpdateStatus(QuestCardStatus::Upcoming);
            ++placedUpcoming;
        } else {
            // The huge index asks for a place behind all the other children.
            Place(card, list.hidden, 1 << 30);
            card->UpdateStatus(QuestCardStatus::Invisible);
        }
    }
    // This divider separates two groups, so it needs an active card above and a placed upcoming
    // card below.
    SetShown(activeDivider, !active.empty() && placedUpcoming > 0);
    // A divider over no completed card would head nothing.
    const bool completedDividerShown = showCompletedQuests && !upcoming.empty() && !completed.empty();
    SetShown(completedDivider, completedDividerShown);
    if (completedDivider && completedDividerShown) completedDivider->transform()->SetSiblingIndex(index++);
    // With completed quests switched off, the completed and hidden cards go to the other parent,
    // where counting starts again at 0. Completed cards still get the Inactive status, so it is
    // the parent alone that sets them apart.
    engine::Transform* rest = showCompletedQuests ? list.visible : list.hidden;
    if (!showCompletedQuests) index = 0;
    for (QuestCard* card : completed) {
        Place(card, rest, index++);
        card->UpdateStatus(QuestCardStatus::Inactive);
    }
    for (QuestCard* card : hidden) {
        Place(card, rest, index++);
        card->UpdateStatus(QuestCardStatus::Invisible);
    }
}

// An index without a button or panel is still stored as selected but changes nothing on screen, as
// both the lookup and ChangeTab ignore it.
void QuestJournal::SwitchTab(int tab)
{
    const auto button = [this](int t) -> UITabButton* {
        return t >= 0 && t < static_cast<int>(tabButtons.size()) ? tabButtons[static_cast<std::size_t>(t)].get() : nullptr;
    };
    if (UITabButton* old = button(TabSelected)) old->TabUnSelected();
    // Kept because TabSelected is overwritten before the comparison. Choosing the current tab
    // again leaves the panels alone and only renews the button's look.
    const int previous = TabSelected;
    TabSelected = tab;
    if (tab != previous) ChangeTab(tab);
    if (UITabButton* selected = button(tab)) selected->TabSelected();
}

void QuestJournal::ChangeTab(int tab)
{
    if (tab < 0 || tab > 2) return;
    SetShown(allQuestPanel.get(), tab == 0);
    SetShown(mainQuestPanel.get(), tab == 1);
    SetShown(sideQuestPanel.get(), tab == 2);
}

void QuestJournal::ShowToggle()
{
    SetShown(showCompletedQuestsCheckmark.get(), showCompletedQuests);
    SetShown(hideCompletedQuestsCheckmark.get(), !showCompletedQuests);
}

void QuestJournal::ToggleShowCompletedQuests()
{
    showCompletedQuests = !showCompletedQuests;
    ShowToggle();
    // The flag decides which parent the completed cards belong to, so the lists must be sorted
    // again for it to show.
    SortCard();
}

void QuestJournal::ShowMarkQuestPopup(const std::string& targetID, const std::string& sceneName)
{
    // Kept for SetMarker, which takes no arguments and reads the target and scene from here.
    markQuestTargetID = targetID;
    markQuestSceneLocation = sceneName;
    if (markQuestPopUp) markQuestPopUp->OpenMenu();
}

void QuestJournal::SetMarker()
{
    if (markQuestTargetID.empty()) return;
    // The cast gives null both for a missing screen and for one of another type, so the two cases
    // end in the same warning.
    if (auto* map = dynamic_cast<MapScreenScript*>(UIScreenRegistry::Find(UIScreenKey::Map)))
        map->SetMapMarkerForQuest(markQuestTargetID, markQuestSceneLocation);
    else engine::Log::Warning("QuestJournal: no map screen to mark '{}' on", markQuestTargetID);
}

void QuestJournal::CloseMarkQuestPopup()
{
    if (markQuestPopUp) markQuestPopUp->CloseMenu();
}

void QuestJournal::OpenMarkQuestNotAvailablePopUp()
{
    if (markQuestNotAvailablePopUp) markQuestNotAvailablePopUp->OpenMenu();
}

void QuestJournal::CloseMarkQuestNotAvailablePopUp()
{
    if (markQuestNotAvailablePopUp) markQuestNotAvailablePopUp->CloseMenu();
}

void QuestJournal::OnClickClaimDailyQuestReward()
{
    if (DailyQuestManager::HasInstance()) DailyQuestManager::Instance()->ClaimDailyQuestReward();
    // Shows the outcome in the same call rather than at the next frame's refresh.
    RefreshDailyQuest();
}

void QuestJournal::RefreshDailyQuest()
{
    const DailyQuestManager* daily = DailyQuestManager::HasInstance() ? DailyQuestManager::Instance() : nullptr;
    const OfflineDataManager* store = OfflineDataManager::HasInstance() ? OfflineDataManager::Instance() : nullptr;
    // Every later use of the manager's quest or of the store depends on this flag, directly or
    // through claimed; a new use has to be guarded the same way.
    const bool loaded = daily && store && daily->hasFinishedLoading && daily->currActiveDailyQuest;
    // Lets the row loop run without a daily quest: the list is empty, so every row is hidden.
    const std::vector<DailyQuestObjective> none;
    const std::vector<DailyQuestObjective>& objectives = loaded ? daily->currActiveDailyQuest->objectives : none;
    for (std::size_t i = 0; i < dailyQuestObjectiveCards.size(); ++i) {
        QuestJournalDailyQuestObjectiveCard* row = dailyQuestObjectiveCards[i].get();
        if (!row) continue;
        // With three rows and two objectives, the third row is switched off.
        row->gameObject()->SetActive(i < objectives.size());
        if (i < objectives.size()) row->SetObjective(objectives[i]);
    }
    const bool claimed = loaded && store->isCurrDailyQuestClaimed;
    if (dailyQuestStatusText) {
        const bool waiting = daily && daily->waitingForConnection;
        // The order matters: claimed comes before claimable, and the manager is asked only once
        // loaded is known to hold.
        const char* state = !loaded                ? (waiting ? kDailyWaitingID : kDailyUnavailableID)
                            : claimed              ? kDailyClaimedID
                            : daily->IsClaimable() ? kDailyReadyID
                                                   : kDailyInProgressID;
        // This runs every frame, so the id is set only when the state has changed.
        if (dailyQuestStatusText->StringID() != state) dailyQuestStatusText->SetStringID(state);
    }
    if (dailyQuestClaimButton) dailyQuestClaimButton->gameObject()->SetActive(loaded && daily->IsClaimable());
    if (dailyQuestCountdownText) {
        // Rounded to whole seconds and kept from going below 0. For 3725 seconds the label reads
        // "01:02:05"; hours are not wrapped, so 90000 seconds read "25:00:00".
        const long long left = claimed ? std::max(0LL, std::llround(daily->secondsRemainingUntilAvailable)) : 0;
        dailyQuestCountdownText->gameObject()->SetActive(claimed);
        dailyQuestCountdownText->SetText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
    }
}

void QuestJournal::OpenMenu()
{
    OpenClosePopUp::OpenMenu();
    // Covers a journal whose quest data was not ready earlier. It goes before SortCard, which
    // needs the cards to exist.
    Initialize();
    SortCard();
    // Forgets the last opening's target, so SetMarker does nothing until a card asks for a new
    // one.
    markQuestTargetID.clear();
    markQuestSceneLocation.clear();
    if (markQuestPopUp) markQuestPopUp->gameObject()->SetActive(false);
    if (markQuestNotAvailablePopUp) markQuestNotAvailablePopUp->gameObject()->SetActive(false);
    RefreshMiniQuestCards();
    RefreshDailyQuest();
}

// Destroys the old cards and makes one per active holder. It is called from OpenMenu, so progress
// made while the journal is open shows at the next opening.
void QuestJournal::RefreshMiniQuestCards()
{
    for (const auto& card : miniQuestCardList)
        if (card) engine::Object::Destroy(card->gameObject());
    // Done before the early return, so no old card stays listed when there is no manager or
    // template.
    miniQuestCardList.clear();
    if (!MiniQuestManager::HasInstance() || !miniQuestCardPrefab || !miniQuestCardParent) return;
    for (const MiniQuestManager::Holder& holder : MiniQuestManager::Instance()->TEMP_ACTIVEQUESTHOLDER) {
        if (!holder) continue;
        engine::GameObject* made = miniQuestCardPrefab->Instantiate(miniQuestCardParent.get());
        auto* card = made ? made->GetComponent<MiniQuestCard>() : nullptr;
        if (!card) {
            engine::Log::Error("QuestJournal '{}': the mini-quest card template makes no mini-quest card", name());
            if (made) engine::Object::Destroy(made);
            // Leaves the loop for good, since the same template would fail for every other holder
            // too.
            return;
        }
        made->SetName(MiniQuestManager::MakeQuestKey(holder->QuestID(), holder->NPCID));
        card->AssignCard(*holder, this);
        miniQuestCardList.emplace_back(card);
    }
}

// Keeps the countdown and claim button current while the journal updates.
void QuestJournal::OnUpdate() { RefreshDailyQuest(); }
