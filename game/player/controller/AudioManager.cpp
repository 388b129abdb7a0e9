/*
 * Plays one-shot sounds by building a temporary object that holds an audio source and a
 * DestroyAfter timer, then handing the source to ConfigureAndPlay.
 */
#include "game/player/controller/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/player/controller/DestroyAfter.h"

namespace Trekkor {

engine::AudioSource* AudioManager::PlayClipAt(const std::shared_ptr<engine::AudioClip>& clip, glm::vec3 position, float spatialBlend,
                                              float minDistance, float maxDistance, float volume, float reverbZoneMix)
{
    if (!clip) return nullptr;
    engine::GameObject* object = engine::GameObject::Create("One shot audio");
    object->transform()->SetPosition(position);
    // DestroyAfter reads lifeTime in its OnStart, so the clip length has to be stored before that
    // runs.
    object->AddComponent<Utils::DestroyAfter>()->lifeTime = clip->length;
    auto* source = object->AddComponent<engine::AudioSource>();
    ConfigureAndPlay(source, clip, spatialBlend, minDistance, maxDistance, volume, reverbZoneMix);
    // The source goes away with its object once the clip's length has passed, so callers should
    // not hold a raw pointer to it for longer.
    return source;
}

// The audio engine mixes in 2-D: spatial blend, distances and reverb mix have nothing to set yet.
void AudioManager::ConfigureAndPlay(engine::AudioSource* source, const std::shared_ptr<engine::AudioClip>& clip, float /*spatialBlend*/,
                                    float /*minDistance*/, float /*maxDistance*/, float volume, float /*reverbZoneMix*/)
{
    if (!source || !clip) return;
    source->SetClip(clip);
    // A negative volume, the default, keeps the source's own setting; 0 is applied and mutes it.
    if (volume >= 0.0f) source->SetVolume(volume);
    source->Play();
}

} // namespace Trekkor
