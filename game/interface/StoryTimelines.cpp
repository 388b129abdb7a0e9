/*
 * Holds one unowned pointer; the latest Register call replaces it, and null clears it.
 */
#include "game/interface/StoryTimelines.h"

namespace {

StoryTimelines* registered = nullptr;

} // namespace

void StoryTimelines::Register(StoryTimelines* implementation) { registered = implementation; }

StoryTimelines* StoryTimelines::Registered() { return registered; }
