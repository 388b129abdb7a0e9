#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

// A story's full-screen image: behind the story fade the player stops, the image shows with the
// "Rank Up" sound, and after its duration a second fade takes it away and raises the finished list.
class FullScreenImageSequence {
public:
    // The sound played when the image shows.
    static constexpr const char* kShowSound = "Rank Up";

    // Runs the sequence; onFinished belongs to owner and is raised only while owner lives.
    static void Show(engine::GameObject* owner, engine::Ref<engine::GameObject> image, float duration, engine::EventList<>* onFinished);

private:
    static void SetPlayerFree(bool free);
};
