#include "engine/audio/AudioClip.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float AudioClip::duration() const { return std::isfinite(length) ? std::max(length, 0.0f) : 0.0f; }

void AudioClip::Register()
{
    TypeRegistry::Asset<AudioClip>("AudioClip").Field("length", &AudioClip::length).Field("file", &AudioClip::file);
}

} // namespace engine
