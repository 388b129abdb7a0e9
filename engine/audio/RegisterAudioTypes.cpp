#include "engine/audio/RegisterAudioTypes.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"

namespace engine {

void RegisterAudioTypes()
{
    AudioClip::Register();
    AudioMixer::Register();
    AudioSource::Register();
}

} // namespace engine
