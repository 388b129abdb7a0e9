/*
 * Describes the clip and volume pair to the content registry, under the field names that content
 * uses.
 */
#include "game/core/audio/AudioClass.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void AudioClass::Register()
{
    engine::TypeRegistry::Record<AudioClass>("AudioClass")
        .Field("AudioVolume", &AudioClass::AudioVolume)
        .Field("AudioClip", &AudioClass::AudioClip);
}
