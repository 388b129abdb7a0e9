#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

AudioSystem::AudioSystem() : backend_(std::make_unique<SilentAudioBackend>())
{
    // A new run starts on a silent backend with nothing sounding.
    Loop::AtShutdown([this] {
        sounding_.clear();
        backend_ = std::make_unique<SilentAudioBackend>();
        frame_.Disconnect();
    });
}

AudioSystem& AudioSystem::Get()
{
    static AudioSystem system;
    return system;
}

AudioBackend& AudioSystem::backend() { return *Get().backend_; }

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend)
{
    if (backend) Get().backend_ = std::move(backend);
}

void AudioSystem::Track(AudioSource* source)
{
    AudioSystem& self = Get();
    // The frame loop drops its listeners when it shuts down; hook in again on the next sound.
    if (!self.frame_.connected()) self.frame_ = Loop::frameStarted().Connect([&self] { self.Advance(); });
    if (std::find(self.sounding_.begin(), self.sounding_.end(), source) == self.sounding_.end()) self.sounding_.emplace_back(source);
}

void AudioSystem::Advance()
{
    backend_->Advance(Time::unscaledDeltaTime());
    std::erase_if(sounding_, [](const Ref<AudioSource>& s) { return !s || !s->Sync(); });
}

} // namespace engine
