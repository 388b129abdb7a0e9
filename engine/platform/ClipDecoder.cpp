/*
 * Loads a sound file whole and returns it as interleaved stereo float samples at the rate the
 * caller asks for. The file extension picks a decoder, which unpacks the file into a temporary
 * buffer, hands that to Convert for resampling and channel mixing, and then frees it. Failures
 * come back as an empty optional with the reason in the error string.
 */
#include "engine/platform/ClipDecoder.h"

#include <SDL.h>

#define STB_VORBIS_HEADER_ONLY
#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

#include <stb_vorbis.h>

namespace engine {

namespace {
// The highest sample rate taken from a file; the silence and the resampler grow with it.
constexpr int kMaxSourceRate = 384000;

// Converts samples of any SDL format to stereo float at the rate. The stream's resampler holds back
// the last few milliseconds even when flushed, so silence follows the samples and the output is cut
// back to the length the samples have at the new rate.
std::optional<std::vector<float>> Convert(const void* data, int bytes, SDL_AudioFormat format, int channels, int sourceRate, int rate,
                                          std::string& error)
{
    // Checked before anything is sized from the rate, since the value comes from the file and the
    // division below needs it above zero.
    if (sourceRate <= 0 || sourceRate > kMaxSourceRate) {
        error = "its sample rate of " + std::to_string(sourceRate) + " Hz is outside 1 to " + std::to_string(kMaxSourceRate) + " Hz";
        return std::nullopt;
    }
    std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(format, static_cast<Uint8>(channels), sourceRate, AUDIO_F32SYS, 2, rate), &SDL_FreeAudioStream);
    const int frameBytes = channels * static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8;
    // A tenth of a second plus one frame: at 44100 Hz that is 4411 frames, or 17644 bytes in
    // 16-bit stereo. Unsigned 8-bit samples rest at 0x80, so zero bytes there would be a loud
    // offset and not silence.
    const std::vector<Uint8> silence(static_cast<std::size_t>(frameBytes) * static_cast<std::size_t>(sourceRate / 10 + 1),
                                     SDL_AUDIO_ISSIGNED(format) ? 0x00 : 0x80);
    // The order matters: the silence must follow the samples, and the flush must come last. The
    // null test stops the chain before a missing stream is used.
    if (!stream || SDL_AudioStreamPut(stream.get(), data, bytes) != 0 ||
        SDL_AudioStreamPut(stream.get(), silence.data(), static_cast<int>(silence.size())) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        error = std::string("cannot convert its samples: ") + SDL_GetError();
        return std::nullopt;
    }
    std::vector<float> out(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())) / sizeof(float));
    const int got = SDL_AudioStreamGet(stream.get(), out.data(), static_cast<int>(out.size() * sizeof(float)));
    // The length without the added silence: 22050 frames at 22050 Hz become 48000 at 48000 Hz. The
    // product is taken in 64 bits because 100000 frames times 48000 already exceeds an int.
    const auto frames = static_cast<std::size_t>(static_cast<long long>(bytes / frameBytes) * rate / sourceRate);
    // SDL reports a failed read as -1, which would turn into a huge size if it were not raised to
    // 0. The final factor of 2 turns stereo frames back into floats.
    out.resize(std::min(static_cast<std::size_t>(std::max(got, 0)) / sizeof(float) / 2, frames) * 2);
    return out;
}

std::optional<std::vector<float>> DecodeWav(const std::filesystem::path& file, int rate, std::string& error)
{
    SDL_AudioSpec format;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &format, &data, &bytes)) {
        error = std::string("not a readable WAV file: ") + SDL_GetError();
        return std::nullopt;
    }
    auto samples = Convert(data, static_cast<int>(bytes), format.format, format.channels, format.freq, rate, error);
    // The samples returned are a separate vector, so SDL's buffer can go whether or not the
    // conversion worked.
    SDL_FreeWAV(data);
    return samples;
}

std::optional<std::vector<float>> DecodeOgg(const std::filesystem::path& file, int rate, std::string& error)
{
    int channels = 0, sourceRate = 0;
    short* data = nullptr;
    const int frames = stb_vorbis_decode_filename(file.string().c_str(), &channels, &sourceRate, &data);
    // Eight channels is the most SDL's converter takes. Freeing is harmless if data is still null.
    if (frames < 0 || !data || channels <= 0 || channels > 8) {
        free(data);
        error = "not a readable Ogg Vorbis file";
        return std::nullopt;
    }
    // The decoder yields interleaved 16-bit samples in native byte order and counts frames per
    // channel, hence the factor of channels in the byte size.
    auto samples = Convert(data, frames * channels * static_cast<int>(sizeof(short)), AUDIO_S16SYS, channels, sourceRate, rate, error);
    free(data);
    return samples;
}
} // namespace

std::optional<std::vector<float>> ClipDecoder::Decode(const std::filesystem::path& file, int rate, std::string& error)
{
    std::string extension = file.extension().string();
    // Lower-casing lets "Step.WAV" match ".wav". The unsigned char parameter matters because
    // tolower is undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return std::tolower(c); });
    if (extension == ".wav") return DecodeWav(file, rate, error);
    if (extension == ".ogg") return DecodeOgg(file, rate, error);
    error = "not a WAV or Ogg Vorbis file";
    return std::nullopt;
}

} // namespace engine
