/*
 * Stores a non-owning pointer that Register overwrites and Registered returns; it is null until
 * one is registered.
 */
#include "game/interface/AchievementProgress.h"

namespace {

AchievementProgress* registered = nullptr;

} // namespace

void AchievementProgress::Register(AchievementProgress* implementation) { registered = implementation; }

AchievementProgress* AchievementProgress::Registered() { return registered; }
