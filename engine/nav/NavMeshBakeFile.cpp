/*
 * Stores mesh data behind a checked header. Write puts down the tag, the geometry hash, the data
 * digest and the data; Read tests them in the order tag, data digest, geometry hash. A file is
 * therefore reported as baked from other geometry only once its data has matched its digest.
 */
#include "engine/nav/NavMeshBakeFile.h"

#include "engine/content/Content.h"
#include "engine/nav/Fnv1a.h"

#include <fstream>
#include <string_view>

namespace engine {

namespace {

// The first bytes of a baked mesh file; the digit is the format's version.
constexpr std::string_view kTag = "QNAVMSH1";
// Bytes of each of the two digests after the tag: the geometry's hash, then the data's.
constexpr std::size_t kDigestBytes = 8;
// 8 tag bytes and two digests of 8 make 24.
constexpr std::size_t kHeaderBytes = kTag.size() + 2 * kDigestBytes;

std::uint64_t DataDigest(const unsigned char* data, std::size_t size)
{
    Fnv1a digest;
    digest.Add(data, size);
    return digest.value();
}

// Lowest byte first whatever the machine's byte order: 0x0102 is stored as 02 01 and six zero
// bytes.
void PutDigest(std::string& text, std::uint64_t digest)
{
    for (std::size_t i = 0; i < kDigestBytes; ++i) text += static_cast<char>((digest >> (8 * i)) & 0xff);
}

// Reverses PutDigest; text must hold 8 bytes from at onward. Without the cast to unsigned char, a
// byte of 0x80 or more could be sign-extended over the higher bits.
std::uint64_t GetDigest(const std::string& text, std::size_t at)
{
    std::uint64_t digest = 0;
    for (std::size_t i = 0; i < kDigestBytes; ++i) digest |= std::uint64_t(static_cast<unsigned char>(text[at + i])) << (8 * i);
    return digest;
}

} // namespace

bool NavMeshBakeFile::Write(const std::filesystem::path& file, std::uint64_t hash, const std::vector<unsigned char>& bytes,
                            std::string& error)
{
    std::string text(kTag);
    PutDigest(text, hash);
    PutDigest(text, DataDigest(bytes.data(), bytes.size()));
    text.append(bytes.begin(), bytes.end());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // The flush brings out errors that buffering would otherwise hide until the stream closes,
    // after success was returned.
    if (!out.write(text.data(), static_cast<std::streamsize>(text.size())) || !out.flush()) {
        error = "cannot write " + Content::DisplayName(file);
        return false;
    }
    return true;
}

std::optional<std::vector<unsigned char>> NavMeshBakeFile::Read(const std::filesystem::path& file, std::uint64_t hash, std::string& error)
{
    const std::optional<std::string> text = Content::ReadFile(file, error);
    if (!text) return std::nullopt;
    const bool headed = text->size() >= kHeaderBytes && text->starts_with(kTag);
    const auto* data = reinterpret_cast<const unsigned char*>(text->data()) + (headed ? kHeaderBytes : 0);
    const std::size_t size = headed ? text->size() - kHeaderBytes : 0;
    // The headed test comes first so that GetDigest never reads past the end of a short file.
    if (!headed || GetDigest(*text, kTag.size() + kDigestBytes) != DataDigest(data, size)) {
        error = Content::DisplayName(file) + " is no baked navigation mesh";
        return std::nullopt;
    }
    if (GetDigest(*text, kTag.size()) != hash) {
        error = Content::DisplayName(file) + " was baked from other geometry";
        return std::nullopt;
    }
    return std::vector<unsigned char>(data, data + size);
}

} // namespace engine
