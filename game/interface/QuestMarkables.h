#pragma once
#include "game/interface/MarkableTargetID.h"
#include "game/interface/Registration.h"

namespace engine {
class Transform;
}

// The scene's quest targets as the map reaches them. The scene's quest-target list implements it
// and registers itself (Registration) while it lives.
class QuestMarkables : public Registration<QuestMarkables> {
public:
    virtual ~QuestMarkables() = default;

    // The transform of the first listed target carrying the ID, active or not; null when none does.
    virtual engine::Transform* GetMarkablePos(MarkableTargetID target) const = 0;
};
