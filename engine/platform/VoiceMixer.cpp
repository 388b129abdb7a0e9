/*
 * Sums voices into the device's buffer, each from its own frame position, under one mutex shared
 * with the methods that change them. Setters ignore unknown voices, since Mix may already have
 * dropped one that ended.
 */
#include "engine/platform/VoiceMixer.h"

#include <algorithm>

namespace engine {

void VoiceMixer::Add(int voice, std::shared_ptr<const Samples> samples, bool loop, float gain)
{
    std::lock_guard lock(mutex_);
    // Replaces a voice that has the same number.
    voices_[voice] = Voice{std::move(samples), 0, loop, false, gain};
}

void VoiceMixer::Remove(int voice)
{
    std::lock_guard lock(mutex_);
    voices_.erase(voice);
}

void VoiceMixer::SetPaused(int voice, bool paused)
{
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void VoiceMixer::SetGain(int voice, float gain)
{
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.gain = gain;
}

void VoiceMixer::SetLoop(int voice, bool loop)
{
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

std::vector<int> VoiceMixer::voices() const
{
    std::lock_guard lock(mutex_);
    std::vector<int> ids;
    for (const auto& [id, voice] : voices_) ids.push_back(id);
    return ids;
}

void VoiceMixer::Mix(float* out, int frames)
{
    std::fill(out, out + static_cast<std::size_t>(frames) * 2, 0.0f);
    std::lock_guard lock(mutex_);
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        const std::size_t length = v.samples ? v.samples->size() / 2 : 0;
        // Paused and silent voices stay in the map until removed.
        if (v.paused || length == 0) {
            ++it;
            continue;
        }
        for (int i = 0; i < frames; ++i) {
            // Wrapping before the read lets a short loop repeat within one buffer: 3 frames fill 8
            // as 0 1 2 0 1 2 0 1.
            if (v.frame >= length) {
                if (!v.loop) break;
                v.frame = 0;
            }
            out[2 * i] += (*v.samples)[2 * v.frame] * v.gain;
            out[2 * i + 1] += (*v.samples)[2 * v.frame + 1] * v.gain;
            ++v.frame;
        }
        // Erase returns the next entry, keeping the iteration valid.
        if (v.frame >= length && !v.loop) it = voices_.erase(it);
        else ++it;
    }
    // Clamped after summing, so loud voices can still cancel each other.
    for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

} // namespace engine
