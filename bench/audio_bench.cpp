// Cost of playing a sound effect by name through the game's audio manager, and of one frame of the
// audio system with many overlapping one-shots sounding on the shared source.
#include "RunBenchmarks.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/core/Loop.h"
#include "game/core/audio/AudioManager.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Made once: a persistent manager does not come back after the loop shuts down.
AudioManager* GameAudio()
{
    engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
    static AudioManager* audio = AudioManager::Instance();
    return audio;
}

void BM_PlaySFXByName(benchmark::State& state)
{
    AudioManager* audio = GameAudio();
    int played = 0;
    for (auto _ : state) {
        audio->PlaySFX("click");
        // Keeps the shared source's list of one-shots short, as clips that end do.
        if (++played % 64 == 0) audio->AudioSourceSFX()->Stop();
    }
    audio->AudioSourceSFX()->Stop();
}
BENCHMARK(BM_PlaySFXByName);

void BM_FrameWithOneShots(benchmark::State& state)
{
    AudioManager* audio = GameAudio();
    audio->PlayBGM("Museum", 1.0f);
    for (auto _ : state) {
        state.PauseTiming();
        audio->AudioSourceSFX()->Stop();
        for (int i = 0; i < state.range(0); ++i) audio->PlaySFX("Quest Finish");
        state.ResumeTiming();
        engine::Loop::RunFrame(kFrame);
    }
}
BENCHMARK(BM_FrameWithOneShots)->Arg(16)->Arg(256);

} // namespace

int main(int argc, char** argv) { return RunBenchmarks(argc, argv) ? 0 : 1; }
