#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

// Sits beside an audio source and keeps it from its start.
class AudioSourcePauseListener : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The audio source on the same object, once started.
    engine::AudioSource* audioSource() const { return source_.get(); }

protected:
    void OnStart() override;

private:
    engine::Ref<engine::AudioSource> source_;
};
