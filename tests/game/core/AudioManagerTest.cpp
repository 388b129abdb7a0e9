/*
 * Checks the manager of music and sound effects by running quarter-second frames and reading its
 * sources, tweens and mixer levels. Effects are one-shots that overlap on a single source, while a
 * change of music moves to another source so that the old track can fade out before the new one
 * fades in. AudioManagerPlayTest creates the manager in SetUp. Tests that must first fill the
 * store, capture the log or place another template use AudioManagerTest and call Instance
 * themselves.
 */
#include "game/core/audio/AudioManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/core/LogCapture.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/core/audio/AudioData.h"
#include "game/core/audio/AudioDataRandomClip.h"
#include "game/core/save/OfflineDataManager.h"

#include <string>

#include <gtest/gtest.h>

namespace {

// The fixture template: music "A" (0.8), "B" (0.5), "C", sound effects "beep" (0.5 s clip at 0.4),
// "short" (2 s), "long" (5 s), "silent" (no clip), a name in both lists, and "beep" listed twice.
class AudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clips and templates are looked up under this root, so it is set before a test asks for
        // the manager.
        engine::Content::SetRoot(QUORVIX_TEST_FIXTURES "/audio");
        // Has to equal the frame length in Run, or frames and physics steps would no longer match
        // one to one and the pause counts below would be off.
        engine::Time::SetFixedDeltaTime(0.25f);
    }
    void TearDown() override { engine::Loop::Shutdown(); }

    // Quarter-second frames, one physics step each.
    static void Run(int frames) { engine::Loop::RunFrames(frames, 0.25f); }
    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name)
    {
        // Tests compare the result with a source's clip by pointer, which works because loading
        // the same name again gives the same clip object.
        return engine::Assets::Load<engine::AudioClip>("Sounds/" + name);
    }
    // The pointer is borrowed from the manager. The index is the one that currentBgmIndex returns.
    engine::AudioSource* Bgm(int index) const { return audio->AudioSourceBGMs()[static_cast<std::size_t>(index)].get(); }
    // Returns a copy, so a list that a test has stored does not follow sounds played later.
    std::vector<engine::AudioOneShot> Effects() const { return audio->AudioSourceSFX()->oneShots(); }

    AudioManager* audio = nullptr;
};

class AudioManagerPlayTest : public AudioManagerTest {
protected:
    void SetUp() override
    {
        AudioManagerTest::SetUp();
        audio = AudioManager::Instance();
        ASSERT_NE(audio, nullptr);
    }
};

TEST_F(AudioManagerPlayTest, SetVolumeWritesDecibelsToFieldAndMixer)
{
    // The level is the volume limited to 0..1, times 60, minus 60: 0.25 gives 15 - 60 = -45, and
    // 1.5 counts as 1 and gives 0. The volume itself is stored without the limit, so SFXVol still
    // returns 1.5.
    const std::pair<float, float> cases[] = {{-0.1f, -60.0f}, {0.0f, -60.0f}, {0.25f, -45.0f}, {1.5f, 0.0f}};
    for (auto [volume, decibels] : cases) {
        audio->SetSFXVol(volume);
        EXPECT_FLOAT_EQ(audio->SFXVol(), volume);
        EXPECT_FLOAT_EQ(audio->sfxDb(), decibels) << volume;
        EXPECT_EQ(audio->AudioMixer()->GetFloat("SFXVol"), decibels) << volume;
    }
    audio->SetVolume(static_cast<VolumeChannel>(3), 1.0f);
    EXPECT_FLOAT_EQ(audio->sfxDb(), 0.0f);
    audio->SetIsMasterOn(false);
    EXPECT_EQ(audio->AudioMixer()->GetFloat("MasterVol"), -60.0f);
}

TEST_F(AudioManagerTest, StartsFromTheStoreVolumesAndFollowsTheirEvents)
{
    OfflineDataManager* store = OfflineDataManager::Instance();
    // The store is filled before the manager exists, because the manager takes its starting
    // volumes from it: 0.5 becomes -30 dB and 0.25 becomes -45 dB.
    store->SetSFXVol(0.5f);
    store->SetBGMVol(0.25f);
    audio = AudioManager::Instance();
    EXPECT_FLOAT_EQ(audio->SFXVol(), 0.5f);
    EXPECT_FLOAT_EQ(audio->sfxDb(), -30.0f);
    EXPECT_FLOAT_EQ(audio->bgmDb(), -45.0f);
    // The master level is the mixer's authored one until IsMasterOn is set.
    EXPECT_FLOAT_EQ(audio->masterDb(), -6.0f);
    // A later change in the store reaches the manager and the mixer without a call on the manager.
    store->SetBGMVol(1.0f);
    EXPECT_FLOAT_EQ(audio->BGMVol(), 1.0f);
    EXPECT_EQ(audio->AudioMixer()->GetFloat("BGMVol"), 0.0f);
}

TEST_F(AudioManagerPlayTest, SoundEffectsOverlapOnTheOneSource)
{
    audio->PlaySFX("short");
    audio->PlaySFX("beep");
    auto shots = Effects();
    ASSERT_EQ(shots.size(), 2u);
    EXPECT_EQ(shots[0].clip, Clip("Short"));
    EXPECT_FLOAT_EQ(shots[0].volumeScale, 1.0f);
    // Each one-shot keeps the volume of its own entry, so one source can play both at different
    // levels.
    EXPECT_FLOAT_EQ(shots[1].volumeScale, 0.4f);
}

TEST_F(AudioManagerTest, DuplicateNameKeepsTheFirstEntryAndSaysSo)
{
    // The capture starts before Instance because the duplicate is reported while the manager is
    // being set up.
    LogCapture log;
    audio = AudioManager::Instance();
    audio->PlaySFX("beep");
    ASSERT_EQ(Effects().size(), 1u);
    EXPECT_EQ(Effects()[0].clip, Clip("Beep"));
    bool reported = false;
    for (const std::string& line : log.lines()) reported |= line.find("'beep' is listed twice") != std::string::npos;
    EXPECT_TRUE(reported);
}

TEST_F(AudioManagerPlayTest, UnknownNamesAndMissingClipsPlayNothing)
{
    LogCapture log;
    audio->PlaySFX("no such sound");
    audio->PlayBGM("no such track", 1.0f);
    audio->PlayAudio("nowhere");
    audio->PlaySFXPauseBGM("missing");
    // "silent" is a known name without a clip. It plays nothing and logs nothing, so the six calls
    // give four lines, one for each unknown name.
    audio->PlaySFX("silent");
    audio->PlaySFXPauseBGM("silent");
    EXPECT_TRUE(Effects().empty());
    EXPECT_EQ(audio->currentBgmIndex(), -1);
    // A sound that cannot play must not hold back the music, so no pause was started.
    EXPECT_FLOAT_EQ(audio->pauseRemaining(), 0.0f);
    const auto lines = log.lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "[warning] AudioManager: no sound effect named 'no such sound'\n");
    EXPECT_EQ(lines[1], "[warning] AudioManager: no music track named 'no such track'\n");
}

TEST_F(AudioManagerPlayTest, PlayAudioPrefersTheSoundEffect)
{
    audio->PlayAudio("both");
    EXPECT_EQ(Effects().size(), 1u);
    EXPECT_EQ(audio->currentBgmIndex(), -1);
    audio->PlayAudio("A");
    EXPECT_EQ(audio->currentBgmIndex(), 0);
    EXPECT_EQ(Effects().size(), 1u);
}

TEST_F(AudioManagerPlayTest, FirstTrackStartsAtOnceAndTheSameTrackGoesOnUnchanged)
{
    audio->PlayBGM("A", 1.0f);
    ASSERT_EQ(audio->currentBgmIndex(), 0);
    EXPECT_TRUE(Bgm(0)->isPlaying());
    EXPECT_FLOAT_EQ(Bgm(0)->volume(), 0.8f);
    EXPECT_EQ(audio->bgmTweenIds(), (std::vector<int>{-1, -1}));
    Run(2);
    // Asking for the running track again must neither restart nor fade it: its time stands at 0.5
    // after two frames, and both tween ids stay at -1.
    audio->PlayBGM("A", 1.0f);
    EXPECT_EQ(audio->bgmTweenIds(), (std::vector<int>{-1, -1}));
    EXPECT_FALSE(Bgm(1)->isPlaying());
    EXPECT_FLOAT_EQ(Bgm(0)->time(), 0.5f);
}

TEST_F(AudioManagerPlayTest, TrackChangeFadesOutThenIn)
{
    audio->PlayBGM("A", 1.0f);
    // A fades from 0.8 to 0 during the first second. B starts at volume 0, waits out that second
    // as its delay and then rises to 0.5 during the next one.
    audio->PlayBGM("B", 1.0f);
    EXPECT_EQ(audio->currentBgmIndex(), 1);
    EXPECT_TRUE(Bgm(1)->isPlaying());
    EXPECT_FLOAT_EQ(Bgm(1)->volume(), 0.0f);
    Run(2);
    EXPECT_FLOAT_EQ(Bgm(0)->volume(), 0.4f);
    EXPECT_FLOAT_EQ(Bgm(1)->volume(), 0.0f);
    Run(2);
    // The end of the fade-out stops the source, drops its clip and sets its tween id back to -1,
    // which frees the source for another track.
    EXPECT_FALSE(Bgm(0)->isPlaying());
    EXPECT_EQ(Bgm(0)->clip(), nullptr);
    EXPECT_EQ(audio->bgmTweenIds()[0], -1);
    Run(2);
    // At 1.5 seconds B is halfway through its fade-in: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(Bgm(1)->volume(), 0.25f);
    Run(2);
    EXPECT_FLOAT_EQ(Bgm(1)->volume(), 0.5f);
    EXPECT_EQ(audio->bgmTweenIds(), (std::vector<int>{-1, -1}));
}

TEST_F(AudioManagerPlayTest, FadeInDelayIsClampedToOneSecond)
{
    audio->PlayBGM("A", 1.0f);
    audio->PlayBGM("B", 5.0f);
    // Six frames are 1.5 seconds. With the delay cut from 5 seconds to 1, half a second of the
    // fade-in has run, which gives 0.25; with the full delay B would still be at 0.
    Run(6);
    EXPECT_FLOAT_EQ(Bgm(1)->volume(), 0.25f);
}

TEST_F(AudioManagerPlayTest, FadesStandStillWhileTheGameIsPaused)
{
    audio->PlayBGM("A", 1.0f);
    engine::Time::SetTimeScale(0.0f);
    // The change is accepted at time scale 0 and B's source starts, but the tweens wait. The two
    // frames after the scale returns to 1 are therefore the first half second of A's fade-out: 0.8
    // becomes 0.4.
    audio->PlayBGM("B", 1.0f);
    Run(8);
    EXPECT_FLOAT_EQ(Bgm(0)->volume(), 0.8f);
    EXPECT_TRUE(Bgm(1)->isPlaying());
    EXPECT_FLOAT_EQ(Bgm(1)->volume(), 0.0f);
    engine::Time::SetTimeScale(1.0f);
    Run(2);
    EXPECT_FLOAT_EQ(Bgm(0)->volume(), 0.4f);
}

TEST_F(AudioManagerPlayTest, ChangeDuringFadeOutIsIgnoredAndDuringFadeInFadesFromThere)
{
    audio->PlayBGM("A", 1.0f);
    audio->PlayBGM("B", 1.0f);
    Run(2);
    // Both sources are taken, A still fading out and B waiting to fade in, so there is no place
    // for C and the request is dropped.
    audio->PlayBGM("C", 1.0f);
    EXPECT_EQ(audio->currentBgmIndex(), 1);
    EXPECT_EQ(Bgm(1)->clip(), Clip("TrackB"));
    Run(4);
    // At 1.5 seconds A is gone and source 0 is free for C. B has risen to 0.25 and fades out from
    // there, not from its full 0.5, so half a second later it is at 0.125.
    audio->PlayBGM("C", 1.0f);
    EXPECT_EQ(audio->currentBgmIndex(), 0);
    EXPECT_EQ(Bgm(0)->clip(), Clip("TrackC"));
    EXPECT_FLOAT_EQ(Bgm(1)->volume(), 0.25f);
    Run(2);
    EXPECT_FLOAT_EQ(Bgm(1)->volume(), 0.125f);
    Run(2);
    EXPECT_FALSE(Bgm(1)->isPlaying());
    EXPECT_TRUE(Bgm(0)->isPlaying());
}

TEST_F(AudioManagerTest, WithThreeSourcesARunningFadeOutEndsAtOnce)
{
    // Placed before Instance is called, so that Instance returns this manager with its three
    // sources.
    engine::Assets::LoadTemplate("Templates/ThreeSourceAudioManager")->Instantiate();
    audio = AudioManager::Instance();
    ASSERT_EQ(audio->AudioSourceBGMs().size(), 3u);
    audio->PlayBGM("A", 1.0f);
    audio->PlayBGM("B", 1.0f);
    Run(2);
    // C takes the third source. A's fade-out is cut short and its clip dropped, while B, still at
    // volume 0, becomes the track on its way out and goes on playing for now.
    audio->PlayBGM("C", 1.0f);
    EXPECT_FALSE(Bgm(0)->isPlaying());
    EXPECT_EQ(Bgm(0)->clip(), nullptr);
    EXPECT_EQ(audio->currentBgmIndex(), 2);
    EXPECT_FLOAT_EQ(Bgm(1)->volume(), 0.0f);
    EXPECT_TRUE(Bgm(1)->isPlaying());
}

TEST_F(AudioManagerPlayTest, PauseAndResumeTheCurrentTrack)
{
    // Without a current track both calls do nothing, and the index stays at -1.
    audio->PauseBGM();
    audio->ResumeBGM();
    EXPECT_EQ(audio->currentBgmIndex(), -1);
    audio->PlayBGM("A", 1.0f);
    Run(1);
    audio->PauseBGM();
    // The track's position must stay at 0.25 through these four frames, so that it goes on from
    // there after the resume.
    Run(4);
    EXPECT_FALSE(Bgm(0)->isPlaying());
    EXPECT_FLOAT_EQ(Bgm(0)->time(), 0.25f);
    audio->ResumeBGM();
    Run(1);
    EXPECT_FLOAT_EQ(Bgm(0)->time(), 0.5f);
}

TEST_F(AudioManagerPlayTest, TrackChangeWhileMusicIsPausedKeepsTheNewTrack)
{
    audio->PlayBGM("A", 1.0f);
    audio->PauseBGM();
    audio->PlayBGM("B", 1.0f);
    EXPECT_EQ(audio->currentBgmIndex(), 1);
    // Three seconds are more than the two a change takes, so B has reached its full 0.5 and A's
    // source has been cleared although it was paused.
    Run(12);
    EXPECT_TRUE(Bgm(1)->isPlaying());
    EXPECT_EQ(Bgm(1)->clip(), Clip("TrackB"));
    EXPECT_FLOAT_EQ(Bgm(1)->volume(), 0.5f);
    EXPECT_EQ(Bgm(0)->clip(), nullptr);
}

TEST_F(AudioManagerPlayTest, SoundThatPausesTheMusicRestartsOnlyForALongerClip)
{
    audio->PlayBGM("A", 1.0f);
    audio->PlaySFXPauseBGM("long");
    EXPECT_FALSE(Bgm(0)->isPlaying());
    EXPECT_EQ(Effects().size(), 1u);
    Run(8);
    // The 5 second clip leaves 4.75 straight after the call, since one step of 0.25 is taken at
    // once. Eight more steps take off 2 seconds, which gives 2.75.
    EXPECT_FLOAT_EQ(audio->pauseRemaining(), 2.75f);
    // Two seconds are less than the 2.75 still to run, so the pause is left alone. The 5 second
    // clip after it is longer and starts the pause again at 4.75.
    audio->PlaySFXPauseBGM("short");
    EXPECT_FLOAT_EQ(audio->pauseRemaining(), 2.75f);
    audio->PlaySFXPauseBGM("long");
    EXPECT_FLOAT_EQ(audio->pauseRemaining(), 4.75f);
    // Nineteen steps of 0.25 use up the 4.75 exactly, but the music comes back on the step after
    // that.
    Run(19);
    EXPECT_FALSE(Bgm(0)->isPlaying());
    Run(1);
    EXPECT_TRUE(Bgm(0)->isPlaying());
}

TEST_F(AudioManagerPlayTest, MusicPauseCountsOnlyPhysicsSteps)
{
    audio->PlayBGM("A", 1.0f);
    audio->PlaySFXPauseBGM("short");
    engine::Time::SetTimeScale(0.0f);
    // No physics step runs at time scale 0, so the remaining time stays at 2 - 0.25 = 1.75 and the
    // music stays paused.
    Run(20);
    EXPECT_FLOAT_EQ(audio->pauseRemaining(), 1.75f);
    EXPECT_FALSE(Bgm(0)->isPlaying());
}

TEST(AudioDataTest, VolumeAndClipDraws)
{
    auto clip = std::make_shared<engine::AudioClip>();
    // With the random flag off, the volume is the lower end of the range, and the pitch range
    // defaults to 1..1.
    AudioData fixed(clip, false, glm::vec2(0.3f, 0.9f));
    EXPECT_FLOAT_EQ(fixed.GetVolume(), 0.3f);
    EXPECT_EQ(fixed.PitchRange, glm::vec2(1.0f, 1.0f));
    AudioData random("named", clip, true, glm::vec2(0.3f, 0.9f));
    EXPECT_EQ(random.AudioName, "named");
    // A fixed seed makes the fifty draws the same on each run.
    engine::Random::InitState(3);
    for (int i = 0; i < 50; ++i) {
        const float v = random.GetVolume();
        EXPECT_GE(v, 0.3f);
        EXPECT_LE(v, 0.9f);
    }
    AudioDataRandomClip several;
    // An empty list gives null, so a caller has to expect a missing clip.
    EXPECT_EQ(several.GetClip(), nullptr);
    several.SoundClips = {clip};
    EXPECT_EQ(several.GetClip(), clip);
}

TEST(AudioManagerContentTest, GameTemplateHasEverySound)
{
    // Reads the game's own content in place of the fixtures. No fixture surrounds this test, so it
    // shuts the loop down itself at the end.
    engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
    AudioManager* audio = AudioManager::Instance();
    ASSERT_NE(audio->AudioSourceSFX(), nullptr);
    EXPECT_EQ(audio->AudioSourceBGMs().size(), 2u);
    ASSERT_NE(audio->AudioMixer(), nullptr);
    for (const char* name : {"Claim Reward", "Drama", "Easter Egg", "Notification", "Place", "place", "pickup", "throw", "Quest Finish",
                             "Teleport", "duck", "Open inventory", "Open Display Case", "Open map", "Open Achievement", "click"}) {
        audio->PlaySFX(name);
        EXPECT_EQ(audio->AudioSourceSFX()->oneShots().size(), 1u) << name;
        // Clears the one-shots, so that the count of 1 for the next name cannot come from this
        // one.
        audio->AudioSourceSFX()->Stop();
    }
    for (const AudioData& track : audio->ListBGMData()) EXPECT_GT(track.SoundClip->length, 0.0f) << track.AudioName;
    engine::Loop::Shutdown();
}

} // namespace
