#pragma once
#include "game/interface/Registration.h"

// Whether the tutorial chapter runs, as the layers beneath the quest manager see it. The quest
// manager implements it and registers while it lives.
class TutorialState : public Registration<TutorialState> {
public:
    virtual ~TutorialState() = default;
    // True while the tutorial chapter runs.
    virtual bool IsInTutorial() const = 0;
};
