/*
 * Offers content one method without parameters per timeline; each passes its fixed chapter and
 * step to Finished, which raises the shared timelineFinished signal.
 */
#include "game/core/utility/TimelineSignalScript.h"

#include "engine/content/TypeRegistry.h"
#include "game/interface/GameSignals.h"

void TimelineSignalScript::Finished(int chapter, int questStep) { GameSignals::timelineFinished.Raise(chapter, questStep); }

void TimelineSignalScript::TimelineCh0Q10Finished() { Finished(0, 10); }

void TimelineSignalScript::TimelineCh1Q33Finished() { Finished(1, 33); }

void TimelineSignalScript::TimelineCh1Q39Finished() { Finished(1, 39); }

void TimelineSignalScript::Register()
{
    // These strings are the names the methods are registered under, so they must stay in step with
    // the bindings in content.
    engine::TypeRegistry::Component<TimelineSignalScript>("TimelineSignalScript")
        .Method("TimelineCh0Q10Finished", &TimelineSignalScript::TimelineCh0Q10Finished)
        .Method("TimelineCh1Q33Finished", &TimelineSignalScript::TimelineCh1Q33Finished)
        .Method("TimelineCh1Q39Finished", &TimelineSignalScript::TimelineCh1Q39Finished);
}
