#pragma once
#include "engine/ui/Sprite.h"
#include "game/data/RewardData.h"
#include "game/interface/MarkableTargetID.h"
#include "game/quests/model/NPCIconData.h"
#include "game/quests/model/QuestAvailableTime.h"
#include "game/quests/model/QuestType.h"

#include <memory>
#include <string>
#include <vector>

// One quest as it is authored: its goal, texts, giver, rewards, map target and the next quest of its line.
struct QuestNPC {
    // Adds the record and its enumerations to the content registry.
    static void Register();

    // The quest's ID; its line is the text before the first "-".
    std::string QuestID;
    // Progress at which the quest is complete.
    int MaxProgress = 0;
    // Objective icon of the journal card; none: no icon.
    engine::Sprite IconQuest;
    // Localisation id of the popup text shown each time progress is added; empty: no popup.
    std::string QuestPopUpTextID;
    // The giver's name and portrait.
    std::shared_ptr<NPCIconData> iconNPC;
    // Localisation id of the quest's name.
    std::string questNameStringID;
    // Localisation id of the quest's description.
    std::string questDescStringID;
    // The journal card shows neither the progress count nor the objective icon.
    bool hideProgress = false;
    // Play "Quest Mulai" when the quest starts.
    bool isPlayStartQuestSFX = true;
    // Play "Quest Finish" when the quest is claimed.
    bool isPlayFinishQuestSFX = true;
    // The level at which the quest is announced as new.
    int minLevelRequirement = 0;
    // The periods of the day in which the quest can be marked and done.
    QuestAvailableTime availableTime = QuestAvailableTime::AllTheTime;
    // False: the quest never shows in the journal.
    bool showQuestOnQuestLog = true;
    // An upcoming card shows the quest's own name and description.
    bool showDetailsOnUpcomingQuest = true;
    // Quest ID to be claimed before this one, heading a line, shows as upcoming; empty: no condition.
    std::string showOnQuestLogWhenThisQuestDone;
    // Main or side quest.
    QuestType questType = QuestType::MainQuest;
    // The rewards are shown on the claim screen; false: one feed announcement per reward.
    bool useClaimRewardScreen = false;
    // Passed to the claim screen.
    bool playRewardSFX = false;
    // Granted when the quest is claimed.
    std::vector<RewardData> rewards;
    // The journal card may put a map marker on the quest's target.
    bool isMarkable = true;
    // Name of the scene in which the quest's target stands.
    std::string sceneLocation;
    // The target the map marker points at.
    MarkableTargetID markableTargetIDEnum = MarkableTargetID::ch0Kakek;
    // The next quest of the same line; empty: the last one.
    std::string NextQuestID;
    // A saved record that reached MaxProgress unclaimed is loaded as claimed.
    bool autoClaimFinishedQuestOnLoad = false;

    // True at any time for AllTheTime; otherwise only when the scene's day clock is in the matching period.
    bool IsAvailableNow() const;
};
