/*
 * Makes quest definitions loadable as content and answers whether a quest's time of day has come.
 * Register ties the names used in authored data to members and enumeration numbers, so renaming
 * one here also means changing the data. IsAvailableNow compares the authored period with the
 * scene's DayNightManager and changes nothing.
 */
#include "game/quests/model/QuestNPC.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "game/core/daynight/DayNightManager.h"

void QuestNPC::Register()
{
    // The numbers are written out by hand, so renumbering QuestAvailableTime means changing this
    // list too.
    engine::TypeRegistry::Enum<QuestAvailableTime>(
        {{"AllTheTime", 0}, {"MorningOnly", 1}, {"NoonOnly", 2}, {"EveningOnly", 3}, {"NightOnly", 4}});
    engine::TypeRegistry::Enum<QuestType>({{"MainQuest", 0}, {"SideQuest", 1}});
    engine::TypeRegistry::Record<QuestNPC>("QuestNPC")
        .Field("QuestID", &QuestNPC::QuestID)
        .Field("MaxProgress", &QuestNPC::MaxProgress)
        .Field("IconQuest", &QuestNPC::IconQuest)
        .Field("QuestPopUpTextID", &QuestNPC::QuestPopUpTextID)
        .Field("iconNPC", &QuestNPC::iconNPC)
        .Field("questNameStringID", &QuestNPC::questNameStringID)
        .Field("questDescStringID", &QuestNPC::questDescStringID)
        .Field("hideProgress", &QuestNPC::hideProgress)
        .Field("isPlayStartQuestSFX", &QuestNPC::isPlayStartQuestSFX)
        .Field("isPlayFinishQuestSFX", &QuestNPC::isPlayFinishQuestSFX)
        .Field("minLevelRequirement", &QuestNPC::minLevelRequirement)
        .Field("availableTime", &QuestNPC::availableTime)
        .Field("showQuestOnQuestLog", &QuestNPC::showQuestOnQuestLog)
        .Field("showDetailsOnUpcomingQuest", &QuestNPC::showDetailsOnUpcomingQuest)
        .Field("showOnQuestLogWhenThisQuestDone", &QuestNPC::showOnQuestLogWhenThisQuestDone)
        .Field("questType", &QuestNPC::questType)
        .Field("useClaimRewardScreen", &QuestNPC::useClaimRewardScreen)
        .Field("playRewardSFX", &QuestNPC::playRewardSFX)
        .Field("rewards", &QuestNPC::rewards)
        .Field("isMarkable", &QuestNPC::isMarkable)
        .Field("sceneLocation", &QuestNPC::sceneLocation)
        .Field("markableTargetIDEnum", &QuestNPC::markableTargetIDEnum)
        .Field("NextQuestID", &QuestNPC::NextQuestID)
        .Field("autoClaimFinishedQuestOnLoad", &QuestNPC::autoClaimFinishedQuestOnLoad);
}

bool QuestNPC::IsAvailableNow() const
{
    // Tested before the clock, so a quest without a time limit stays available in a scene that has
    // no DayNightManager; a quest bound to a period counts as unavailable there.
    if (availableTime == QuestAvailableTime::AllTheTime) return true;
    if (!DayNightManager::HasInstance()) return false;
    switch (DayNightManager::Instance()->TimeDay()) {
    // A NoonOnly quest, for example, gives false here in the morning and true in the next case at
    // noon.
    case DayPeriod::Morning: return availableTime == QuestAvailableTime::MorningOnly;
    case DayPeriod::Noon: return availableTime == QuestAvailableTime::NoonOnly;
    case DayPeriod::Evening: return availableTime == QuestAvailableTime::EveningOnly;
    case DayPeriod::Night: return availableTime == QuestAvailableTime::NightOnly;
    }
    // Reached only for a period outside the four cases.
    return false;
}
