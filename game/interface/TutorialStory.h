#pragma once
#include "game/interface/Registration.h"

#include <string>

// The tutorial chapter as the layers beneath the story see it. The chapter-0 story implements it
// and registers while it lives.
class TutorialStory : public Registration<TutorialStory> {
public:
    virtual ~TutorialStory() = default;
    // True while the chapter's tutorial runs.
    virtual bool IsStoryInTutorial() const = 0;
    // Completes and claims a started quest and plays its ending; nothing once it is claimed.
    virtual void AutoCompleteQuest(const std::string& questID) = 0;
    // Starts, completes and claims the quest and plays its ending; nothing once it is claimed.
    virtual void StartAndAutoCompleteQuest(const std::string& questID) = 0;
};
