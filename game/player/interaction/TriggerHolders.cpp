/*
 * Counts who holds each trigger: one flag for the ray and a counter for volumes. An entry exists
 * only while something holds the trigger.
 */
#include "game/player/interaction/TriggerHolders.h"

bool TriggerHolders::Hold(const TriggerEventBaseClass* trigger, Source source)
{
    // Must be read before holds_[trigger], which inserts a missing entry.
    const bool first = !IsHeld(trigger);
    Holds& holds = holds_[trigger];
    if (source == Source::Ray) holds.ray = true;
    else ++holds.volumes;
    return first;
}

bool TriggerHolders::Release(const TriggerEventBaseClass* trigger, Source source)
{
    auto found = holds_.find(trigger);
    if (found == holds_.end()) return true;
    Holds& holds = found->second;
    if (source == Source::Ray) holds.ray = false;
    else if (holds.volumes > 0) --holds.volumes;
    // With the ray and two volumes, the first two releases return false and the third erases the
    // entry.
    if (holds.ray || holds.volumes > 0) return false;
    holds_.erase(found);
    return true;
}

bool TriggerHolders::IsHeld(const TriggerEventBaseClass* trigger) const { return holds_.contains(trigger); }

void TriggerHolders::Forget(const TriggerEventBaseClass* trigger) { holds_.erase(trigger); }

void TriggerHolders::Clear() { holds_.clear(); }
