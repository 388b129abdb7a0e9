/*
 * Looks up the audio source on its own object once, at start, and keeps a reference for later
 * readers.
 */
#include "game/core/audio/AudioSourcePauseListener.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"

void AudioSourcePauseListener::OnStart() { source_ = GetComponent<engine::AudioSource>(); }

void AudioSourcePauseListener::Register() { engine::TypeRegistry::Component<AudioSourcePauseListener>("AudioSourcePauseListener"); }
