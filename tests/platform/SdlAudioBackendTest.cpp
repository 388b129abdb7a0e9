/*
 * Plays clips through the SDL backend with the disk driver as its device, then reads the raw
 * floats that were written to judge the level. The driver is chosen through the environment, so
 * SetUp sets it before the backend opens and only then hands the backend to AudioSystem. A test
 * starts a sound with Play, lets real time pass with PlayFor and calls Peak last, since Peak
 * replaces the backend.
 */
#include "engine/platform/SdlAudioBackend.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Loop.h"
#include "support/ForeignAllocations.h"
#include "support/TempDir.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The sound device is SDL's disk driver: what the callback mixes lands in a file.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_TEST_FIXTURES "/platform");
        output = dir.Path("out.raw");
        // The last argument overwrites a value already set in the environment, so the tests do not
        // depend on the machine's own choice of driver.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
        auto backend = std::make_unique<engine::SdlAudioBackend>();
        std::string error;
        support::ForeignAllocations foreign;
        ASSERT_TRUE(backend->Open(error)) << error;
        engine::AudioSystem::SetBackend(std::move(backend));
    }
    void TearDown() override { engine::Loop::Shutdown(); }

    static engine::AudioSource* Play(const std::string& clip, float volume)
    {
        auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
        source->SetClip(engine::Assets::Load<engine::AudioClip>("Sounds/" + clip));
        // Looping keeps the sound going for the whole wait, however short the clip is.
        source->SetLoop(true);
        source->SetVolume(volume);
        source->Play();
        return source;
    }
    // Runs frames in real time so the device thread mixes.
    static void PlayFor(std::chrono::milliseconds time)
    {
        const auto end = std::chrono::steady_clock::now() + time;
        while (std::chrono::steady_clock::now() < end) {
            // Each frame advances the engine by 1/60 s and then sleeps 16 ms, so engine time and
            // the device's time stay close together.
            engine::Loop::RunFrame(1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
    }
    // Closes the device and returns the loudest sample it was given.
    float Peak() const
    {
        // Must come before the read: the output is complete only after the device has been closed.
        engine::AudioSystem::SetBackend(std::make_unique<engine::SilentAudioBackend>());
        std::ifstream in(output, std::ios::binary);
        std::vector<float> samples;
        // The file has no header, only floats. The loop ends at the first read that does not fill
        // a whole float, so a cut last sample is dropped.
        for (float s; in.read(reinterpret_cast<char*>(&s), sizeof s);) samples.push_back(s);
        // An empty file would give a peak of 0 and so pass as silence.
        EXPECT_GT(samples.size(), 4800u) << "the device ran";
        float peak = 0.0f;
        for (float s : samples) peak = std::max(peak, std::abs(s));
        return peak;
    }

    support::TempDir dir;
    std::string output;
};

TEST_F(SdlAudioBackendTest, APlayedSoundReachesTheDeviceAtItsLevel)
{
    Play("Square", 0.5f); // a half-scale square wave at half volume
    PlayFor(std::chrono::milliseconds(300));
    // 0.5 times 0.5 is 0.25. A square wave stays at its peak, so a narrow tolerance is enough.
    EXPECT_NEAR(Peak(), 0.25f, 0.002f);
}

TEST_F(SdlAudioBackendTest, AMissingFilePlaysSilenceWithOneWarning)
{
    LogCapture log;
    engine::AudioSource* source = Play("Missing", 1.0f);
    // Play() has already started this source once; the second start must not add a second warning.
    source->Play();
    PlayFor(std::chrono::milliseconds(200));
    // Asked before Peak(), which takes the SDL backend away.
    EXPECT_TRUE(source->isPlaying()) << "the voice keeps its clock";
    EXPECT_FLOAT_EQ(Peak(), 0.0f);
    const auto lines = log.lines();
    EXPECT_EQ(
        std::count_if(lines.begin(), lines.end(),
                      [](const std::string& l) { return l.starts_with("[warning]") && l.find("plays silence") != std::string::npos; }),
        1);
}

} // namespace
