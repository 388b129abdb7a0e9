#pragma once

// The story's cutscene timelines as the layers beneath the story see them. The story reference manager
// implements it and registers its implementation.
class StoryTimelines {
public:
    virtual ~StoryTimelines() = default;
    // Tells the story scene of the chapter that the timeline of the quest step has finished.
    virtual void TimelineFinished(int chapter, int questStep) = 0;

    // Makes the implementation the one in use (null: none).
    static void Register(StoryTimelines* implementation);
    // The implementation in use, or null when no story reference manager registered one.
    static StoryTimelines* Registered();
};
