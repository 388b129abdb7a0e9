/*
 * Decodes sound files to interleaved stereo floats at 48,000 Hz and checks their length, level and
 * pitch, and that unusable files give no samples but a reason in the error string. The bad inputs
 * are written into a temporary folder, either from the bytes of the fixture tone or as a WAV file
 * put together field by field. The last test reaches its files through the content and asset
 * system, so it also shuts the engine loop down.
 */
#include "engine/platform/ClipDecoder.h"

#include "engine/audio/AudioClip.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/core/Loop.h"
#include "support/TempDir.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr int kRate = 48000;
const std::filesystem::path kTone = QUORVIX_TEST_FIXTURES "/platform/Sounds/tone.ogg";

TEST(ClipDecoderTest, AnOggToneDecodesToStereoAtTheAskedRate)
{
    // tone.ogg: 0.25 s of a 441 Hz sine at half scale, mono at 22,050 Hz.
    std::string error;
    const auto samples = engine::ClipDecoder::Decode(kTone, kRate, error);
    ASSERT_TRUE(samples) << error;
    // Left and right alternate, so a frame is two floats: 0.25 s gives about 12,000 frames, and
    // the check allows 48 either way.
    const std::size_t frames = samples->size() / 2;
    EXPECT_NEAR(static_cast<double>(frames), 0.25 * kRate, 0.001 * kRate) << "the resampler keeps the last milliseconds";
    float peak = 0.0f;
    int crossings = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        ASSERT_EQ((*samples)[2 * i], (*samples)[2 * i + 1]) << "mono goes to both sides, frame " << i;
        peak = std::max(peak, std::abs((*samples)[2 * i]));
        // Counts sign changes between the left samples of neighbouring frames; frame 0 has none
        // before it. A sine changes sign twice a period, so 441 Hz for 0.25 s gives about 220.
        if (i > 0 && ((*samples)[2 * i - 2] < 0.0f) != ((*samples)[2 * i] < 0.0f)) ++crossings;
    }
    EXPECT_NEAR(peak, 0.5f, 0.05f);
    EXPECT_NEAR(crossings, 2 * 441 * 0.25, 10) << "the pitch survives the change of rate";
}

TEST(ClipDecoderTest, FilesThatAreNotSoundsAreRefusedWithTheReason)
{
    support::TempDir dir;
    std::ifstream in(kTone, std::ios::binary);
    const std::string ogg((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The same Ogg bytes are refused as .wav and as .mp3, each with its own reason: the ending of
    // the name picks the reader, not the contents.
    const struct {
        const char* name;
        std::string bytes;
        const char* error;
    } cases[] = {
        {"cut.ogg", ogg.substr(0, 64), "not a readable Ogg Vorbis file"},
        {"text.ogg", "not a sound at all", "not a readable Ogg Vorbis file"},
        {"empty.ogg", "", "not a readable Ogg Vorbis file"},
        {"ogg.wav", ogg, "not a readable WAV file"},
        {"tone.mp3", ogg, "not a WAV or Ogg Vorbis file"},
    };
    for (const auto& c : cases) {
        const std::string file = dir.Path(c.name);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Decode opens it.
        std::ofstream(file, std::ios::binary) << c.bytes;
        std::string error;
        EXPECT_FALSE(engine::ClipDecoder::Decode(file, kRate, error)) << c.name;
        EXPECT_NE(error.find(c.error), std::string::npos) << c.name << ": " << error;
    }
    // A file that does not exist gets the same reason as one that cannot be read.
    std::string error;
    EXPECT_FALSE(engine::ClipDecoder::Decode(dir.Path("none.ogg"), kRate, error));
    EXPECT_EQ(error, "not a readable Ogg Vorbis file");
}

// A 16-bit stereo PCM WAV file of 100 silent frames that claims the sample rate.
std::string Wav(std::uint32_t rate)
{
    std::string bytes;
    auto word = [&bytes](std::uint32_t value, int size) {
        // Appends the lowest size bytes of the value, low byte first, as WAV fields are
        // little-endian: word(16, 4) appends 16, 0, 0, 0.
        for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xff);
    };
    // 100 frames of two 16-bit samples, 4 bytes each, make 400 bytes.
    const std::uint32_t data = 100 * 4;
    bytes += "RIFF";
    // The RIFF size leaves out its own 8-byte chunk header: 36 bytes of the remaining headers and
    // 400 of data give 436.
    word(36 + data, 4);
    bytes += "WAVEfmt ";
    word(16, 4);
    word(1, 2); // PCM
    word(2, 2);
    word(rate, 4);
    // Bytes per second, at 4 bytes a frame. The highest rate tested, 1,000,000,000, gives
    // 4,000,000,000, which still fits 32 bits.
    word(rate * 4, 4);
    word(4, 2);
    word(16, 2);
    bytes += "data";
    word(data, 4);
    return bytes + std::string(data, '\0');
}

TEST(ClipDecoderTest, WavSampleRatesPastTheBoundAreRefusedBeforeConverting)
{
    support::TempDir dir;
    // A null error marks a rate that must decode. 384000 is the last rate accepted and 384001 the
    // first refused, so the pair pins the bound itself.
    const struct {
        std::uint32_t rate;
        const char* error;
    } cases[] = {
        {384000, nullptr},
        {384001, "its sample rate of 384001 Hz is outside 1 to 384000 Hz"},
        {1000000000, "its sample rate of 1000000000 Hz is outside 1 to 384000 Hz"},
    };
    for (const auto& c : cases) {
        const std::string file = dir.Path("rate.wav");
        // Each case writes the same file name, so the previous contents must be cut off first.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << Wav(c.rate);
        std::string error;
        const auto samples = engine::ClipDecoder::Decode(file, kRate, error);
        EXPECT_EQ(samples.has_value(), c.error == nullptr) << c.rate << ": " << error;
        if (c.error) {
            EXPECT_EQ(error, c.error) << c.rate;
        }
    }
}

TEST(ClipDecoderTest, TheGamesMusicTracksDecodeToTheirClipsLength)
{
    engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
    for (const char* track : {"MainMenu", "Museum", "City"}) {
        const auto clip = engine::Assets::Load<engine::AudioClip>(std::string("Sounds/Music/") + track);
        ASSERT_TRUE(clip) << track;
        std::string error;
        // Decode takes a path on disk, so the file named by the clip is resolved against the
        // content root first.
        const auto file = engine::Content::Resolve(clip->file, {""}, error);
        ASSERT_TRUE(file) << error;
        const auto samples = engine::ClipDecoder::Decode(*file, kRate, error);
        ASSERT_TRUE(samples) << track << ": " << error;
        // Frames divided by the rate are seconds; they may differ from the duration the clip
        // reports by 10 ms.
        EXPECT_NEAR(static_cast<double>(samples->size() / 2) / kRate, clip->duration(), 0.01) << track;
    }
    engine::Loop::Shutdown();
}

} // namespace
