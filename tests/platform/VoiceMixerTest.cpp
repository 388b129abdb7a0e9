/*
 * Checks the mixer alone, with no sound device: voices are added under a number with samples, a
 * loop flag and a gain, and the tests read levels and silence from the stereo frames that Mix
 * writes. Mix moves running voices forward, so the order of the calls in a test is part of what it
 * checks.
 */
#include "engine/platform/VoiceMixer.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Stereo samples: frames of (left, right) = (value, -value).
std::shared_ptr<const engine::VoiceMixer::Samples> Constant(float value, int frames)
{
    auto samples = std::make_shared<engine::VoiceMixer::Samples>();
    // Opposite signs tell the two sides apart, so swapped or merged channels would show.
    for (int i = 0; i < frames; ++i) samples->insert(samples->end(), {value, -value});
    return samples;
}

std::vector<float> Mix(engine::VoiceMixer& mixer, int frames)
{
    // 99 lies far outside full scale, so a sample that Mix left unwritten, or only added to, would
    // stand out.
    std::vector<float> out(static_cast<std::size_t>(frames) * 2, 99.0f);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(VoiceMixerTest, VoicesAddUpAtTheirGainsWithinFullScale)
{
    // The left side is a * gainA + b * gainB, held within full scale: the second row gives 0.25 +
    // 0.2 = 0.45, and the third gives 1.6, cut to 1.
    struct Case {
        float a, gainA, b, gainB, left;
    } cases[] = {
        {0.5f, 1.0f, 0.0f, 0.0f, 0.5f},
        {0.5f, 0.5f, 0.2f, 1.0f, 0.45f},
        {0.8f, 1.0f, 0.8f, 1.0f, 1.0f}, // clamped
        {0.5f, 0.0f, 0.5f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        engine::VoiceMixer mixer;
        mixer.Add(1, Constant(c.a, 8), false, c.gainA);
        mixer.Add(2, Constant(c.b, 8), false, c.gainB);
        const std::vector<float> out = Mix(mixer, 4);
        EXPECT_FLOAT_EQ(out[0], c.left) << c.a << "*" << c.gainA << " + " << c.b << "*" << c.gainB;
        EXPECT_FLOAT_EQ(out[1], -c.left);
    }
}

TEST(VoiceMixerTest, APausedVoiceIsSilentAndGoesOnWhereItWas)
{
    auto samples = std::make_shared<engine::VoiceMixer::Samples>(engine::VoiceMixer::Samples{0.1f, 0.1f, 0.2f, 0.2f, 0.3f, 0.3f});
    engine::VoiceMixer mixer;
    mixer.Add(7, samples, false, 1.0f);
    EXPECT_FLOAT_EQ(Mix(mixer, 1)[0], 0.1f);
    mixer.SetPaused(7, true);
    // Two silent frames are four zeros. The voice must not advance meanwhile: the 0.2 read after
    // the pause is the frame right after the 0.1 already played.
    EXPECT_EQ(Mix(mixer, 2), std::vector<float>(4, 0.0f));
    mixer.SetPaused(7, false);
    // Asks for three frames when two are left, so the end of the clip falls inside one call.
    const std::vector<float> out = Mix(mixer, 3);
    EXPECT_FLOAT_EQ(out[0], 0.2f);
    EXPECT_FLOAT_EQ(out[2], 0.3f);
    EXPECT_FLOAT_EQ(out[4], 0.0f) << "silence after the end";
    EXPECT_TRUE(mixer.voices().empty()) << "an ended voice is dropped";
}

TEST(VoiceMixerTest, ALoopingVoiceStartsOverAndAStoppedOneIsGone)
{
    auto samples = std::make_shared<engine::VoiceMixer::Samples>(engine::VoiceMixer::Samples{0.1f, 0.1f, 0.2f, 0.2f});
    engine::VoiceMixer mixer;
    mixer.Add(1, samples, true, 1.0f);
    mixer.Add(2, nullptr, false, 1.0f); // a clip without samples holds its voice silently
    // Five frames from a clip of two run 0.1, 0.2, 0.1, 0.2, 0.1; indexes 4 and 8 are the left
    // sides of the third and fifth.
    const std::vector<float> out = Mix(mixer, 5);
    EXPECT_FLOAT_EQ(out[4], 0.1f);
    EXPECT_FLOAT_EQ(out[8], 0.1f);
    EXPECT_EQ(mixer.voices(), (std::vector<int>{1, 2}));
    mixer.Remove(1);
    // Voice 2 is still held but has no samples, so removing voice 1 leaves silence.
    EXPECT_EQ(Mix(mixer, 2), std::vector<float>(4, 0.0f));
}

} // namespace
