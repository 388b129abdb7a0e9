/*
 * Plays fixture clips through AudioSource and checks when they end, what pausing and stopping do,
 * and which gain reaches the backend. The playback tests make a source with Source(), start it and
 * move the clock with Run(), so an expected time is a count of quarter-second frames. Other tests
 * read mixer levels directly, without a source. The last one swaps in GainBackend, which records
 * gains instead of keeping time, and so joins volume, one-shot scale and mixer level in one
 * number.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/Decibels.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Loop.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

#include <map>
#include <memory>

#include <gtest/gtest.h>

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Content::SetRoot(QUORVIX_TEST_FIXTURES "/audio"); }
    void TearDown() override { engine::Loop::Shutdown(); }

    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name)
    {
        return engine::Assets::Load<engine::AudioClip>("Sounds/" + name);
    }
    static engine::AudioSource* Source(std::shared_ptr<engine::AudioClip> clip, bool loop = false)
    {
        auto* source = engine::GameObject::Create("Speaker")->AddComponent<engine::AudioSource>();
        source->SetClip(std::move(clip));
        source->SetLoop(loop);
        return source;
    }
    // Quarter-second frames add up exactly.
    static void Run(int frames) { engine::Loop::RunFrames(frames, 0.25f); }
};

TEST(DecibelsTest, LinearVolumeMapsOntoSixtyDecibels)
{
    // Volume v gives 60 * v - 60 decibels, so 0.25 gives -45. Input outside 0 to 1 is clamped
    // first, which is why -0.1 and 1.5 give the same results as 0 and 1.
    const std::pair<float, float> cases[] = {{-0.1f, -60.0f}, {0.0f, -60.0f}, {0.25f, -45.0f}, {0.5f, -30.0f}, {1.0f, 0.0f}, {1.5f, 0.0f}};
    for (auto [volume, decibels] : cases) EXPECT_FLOAT_EQ(engine::Decibels::FromVolume(volume), decibels) << volume;
    EXPECT_FLOAT_EQ(engine::Decibels::ToGain(0.0f), 1.0f);
    // Gain is 10^(dB / 20), so -20 dB is a tenth of the amplitude and 0 dB leaves it unchanged.
    EXPECT_NEAR(engine::Decibels::ToGain(-20.0f), 0.1f, 1e-6f);
}

TEST_F(AudioSourceTest, ClipLoadsFromContentWithItsLength)
{
    auto clip = Clip("Short");
    ASSERT_NE(clip, nullptr);
    EXPECT_FLOAT_EQ(clip->length, 2.0f);
    EXPECT_EQ(clip->name(), "Short");
}

TEST_F(AudioSourceTest, NonLoopingClipEndsByItselfAtItsLength)
{
    engine::AudioSource* source = Source(Clip("Beep"));
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Run(1);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    // The second frame brings the clip to 0.5 s, its end. The position then reads 0 again, not the
    // length.
    Run(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, SoundsRunInRealTimeWhileTheGameIsPaused)
{
    engine::AudioSource* source = Source(Clip("Beep"));
    // A time scale of 0 stops game time, yet the same two frames end the clip, so playback must be
    // advanced by unscaled time.
    engine::Time::SetTimeScale(0.0f);
    source->Play();
    Run(2);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, LoopingClipStartsOverAndLoopOffLetsItEnd)
{
    engine::AudioSource* source = Source(Clip("Loop"), true);
    source->Play();
    // Five frames are 1.25 s: the one-second clip has wrapped once and stands at 0.25. With
    // looping off, two more frames reach 0.75 and the third reaches the end.
    Run(5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    source->SetLoop(false);
    Run(2);
    EXPECT_TRUE(source->isPlaying());
    Run(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsThePlaceAndUnPauseGoesOn)
{
    engine::AudioSource* source = Source(Clip("Short"));
    source->Play();
    Run(2);
    source->Pause();
    // Twenty frames are 5 s, longer than the whole 2 s clip, so a pause that still counted time
    // would show. After UnPause five frames lead from 0.5 to 1.75, and the sixth ends the clip.
    Run(20);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.5f);
    source->UnPause();
    Run(5);
    EXPECT_TRUE(source->isPlaying());
    Run(1);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndOnTheirOwn)
{
    // One-shots bring their own clip, so the source needs none, and isPlaying() stays false while
    // they sound.
    engine::AudioSource* source = Source(nullptr);
    source->PlayOneShot(Clip("Beep"), 0.5f);
    Run(1);
    source->PlayOneShot(Clip("Beep"));
    ASSERT_EQ(source->oneShots().size(), 2u);
    EXPECT_FLOAT_EQ(source->oneShots()[0].volumeScale, 0.5f);
    EXPECT_FALSE(source->isPlaying());
    // The first one-shot has now run 0.5 s and ends, while the second has run 0.25 s. The scale of
    // 1 shows which one is left.
    Run(1);
    ASSERT_EQ(source->oneShots().size(), 1u);
    EXPECT_FLOAT_EQ(source->oneShots()[0].volumeScale, 1.0f);
    Run(1);
    EXPECT_TRUE(source->oneShots().empty());
}

TEST_F(AudioSourceTest, StopAndANewClipEndWhatPlays)
{
    engine::AudioSource* source = Source(Clip("Long"));
    source->Play();
    source->PlayOneShot(Clip("Short"));
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->oneShots().empty());
    source->Play();
    source->SetClip(Clip("Short"));
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyedSourceFallsSilent)
{
    engine::AudioSource* source = Source(Clip("Long"), true);
    source->PlayOneShot(Clip("Long"));
    // The voice id is read before the object is destroyed, since afterwards the backend is asked
    // and not the source.
    const int voice = source->oneShots().front().voice;
    engine::Object::Destroy(source->gameObject());
    Run(1);
    EXPECT_FALSE(engine::AudioSystem::backend().IsAlive(voice));
}

TEST_F(AudioSourceTest, InactiveObjectOrMissingClipPlaysNothingAndSaysWhy)
{
    LogCapture log;
    engine::AudioSource* source = Source(Clip("Short"));
    source->gameObject()->SetActive(false);
    source->Play();
    source->PlayOneShot(Clip("Short"));
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->oneShots().empty());
    source->gameObject()->SetActive(true);
    source->SetClip(nullptr);
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->oneShots().empty());
    auto lines = log.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(lines[0].find("inactive"), std::string::npos);
    EXPECT_NE(lines[2].find("no clip"), std::string::npos);
}

TEST_F(AudioSourceTest, MixerExposesGroupLevelsByParameterName)
{
    auto mixer = engine::Assets::Load<engine::AudioMixer>("Sounds/Mixer");
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(mixer->GetFloat("MasterVol"), -6.0f);
    EXPECT_TRUE(mixer->SetFloat("SFXVol", -14.0f));
    EXPECT_EQ(mixer->GetFloat("SFXVol"), -14.0f);
    // A group's level is its own plus those of its parents in decibels: -14 for SFX and -6 for the
    // master make -20. An unknown group counts as 0 dB, which leaves the sound unchanged.
    EXPECT_FLOAT_EQ(mixer->GroupLevel("SFX"), -20.0f);
    EXPECT_FLOAT_EQ(mixer->GroupLevel("BGM"), -6.0f);
    EXPECT_FALSE(mixer->SetFloat("NoSuchVol", 0.0f));
    EXPECT_EQ(mixer->GetFloat("NoSuchVol"), std::nullopt);
    EXPECT_FLOAT_EQ(mixer->GroupLevel("NoSuchGroup"), 0.0f);
}

TEST_F(AudioSourceTest, ParentCycleInMixerContentEnds)
{
    engine::AudioMixer mixer;
    // A and B name each other as parent. Each is counted once, -1 + -2 = -3, and the walk up the
    // parents stops.
    mixer.groups = {{"A", "B", "AVol", -1.0f}, {"B", "A", "BVol", -2.0f}};
    EXPECT_FLOAT_EQ(mixer.GroupLevel("A"), -3.0f);
}

// Records the gains the sources pass on, as a device output would receive them.
class GainBackend final : public engine::AudioBackend {
public:
    // Maps a voice to its last gain. Having an entry also means being alive, so Stop() erases it.
    std::map<int, float> gains;
    int Start(std::shared_ptr<const engine::AudioClip>, bool, float gain) override
    {
        gains[next] = gain;
        return next++;
    }
    void Stop(int voice) override { gains.erase(voice); }
    void SetPaused(int, bool) override {}
    void SetGain(int voice, float gain) override
    {
        // Assigning without this check would insert an entry and bring a stopped voice back to
        // life.
        if (gains.contains(voice)) gains[voice] = gain;
    }
    void SetLoop(int, bool) override {}
    bool IsAlive(int voice) const override { return gains.contains(voice); }
    float Position(int) const override { return 0.0f; }
    void Advance(float) override {}
    int next = 0;
};

TEST_F(AudioSourceTest, GainFollowsVolumeAndMixerLevelsEachFrame)
{
    auto backend = std::make_unique<GainBackend>();
    // AudioSystem takes ownership below, so this plain pointer is valid only as long as the system
    // keeps the backend.
    GainBackend* out = backend.get();
    engine::AudioSystem::SetBackend(std::move(backend));
    auto mixer = engine::Assets::Load<engine::AudioMixer>("Sounds/Mixer");
    engine::AudioSource* source = Source(Clip("Long"));
    source->SetOutput(mixer, "BGM");
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(Clip("Beep"), 0.5f);
    mixer->SetFloat("MasterVol", -20.0f);
    Run(1);
    // The master's -20 dB is a gain of 0.1. Times the volume 0.5 that is 0.05 for voice 0, and the
    // one-shot's scale of 0.5 halves it again to 0.025 for voice 1.
    EXPECT_NEAR(out->gains.at(0), 0.05f, 1e-6f);
    EXPECT_NEAR(out->gains.at(1), 0.025f, 1e-6f);
    // The volume is clamped to 1, and the new gain of 0.1 reaches the backend at once, with no
    // frame run in between.
    source->SetVolume(3.0f);
    EXPECT_FLOAT_EQ(source->volume(), 1.0f);
    EXPECT_NEAR(out->gains.at(0), 0.1f, 1e-6f);
}

} // namespace
