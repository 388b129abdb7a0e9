#include "engine/prefs/detail/StoreFileCheck.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

namespace engine {
namespace {

constexpr size_t kFileHeaderSize = 100;
constexpr char kFileMagic[16] = "SQLite format 3";
constexpr uint32_t kLogMagic = 0x377f0682; // the low bit set means big-endian checksums
constexpr uint32_t kLogVersion = 3007000;
constexpr size_t kLogHeaderSize = 32;
constexpr size_t kFrameHeaderSize = 24;
constexpr size_t kIndexHeaderSize = 48; // stored twice at the start of the "-shm" file

// Up to limit bytes from the start of the file; empty when it is missing or can't be read.
std::string ReadStart(const std::string& path, size_t limit)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    char buffer[65536];
    while (in && bytes.size() < limit) {
        in.read(buffer, static_cast<std::streamsize>(std::min(sizeof buffer, limit - bytes.size())));
        bytes.append(buffer, static_cast<size_t>(in.gcount()));
    }
    return bytes;
}

// The size of a file; 0 when it is missing or is not a regular file.
uintmax_t SizeOf(const std::string& path)
{
    std::error_code ec;
    uintmax_t size = std::filesystem::is_regular_file(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    return ec ? 0 : size;
}

uint32_t Word(const std::string& bytes, size_t at, bool bigEndian)
{
    uint32_t word;
    std::memcpy(&word, bytes.data() + at, sizeof word);
    bool swap = bigEndian != (std::endian::native == std::endian::big);
    return swap ? __builtin_bswap32(word) : word;
}

uint32_t Big(const std::string& bytes, size_t at) { return Word(bytes, at, true); }

// The log's running checksum over size bytes at offset, continued from sums; the log stores it big-endian
// whatever order its words are summed in.
void Checksum(const std::string& bytes, size_t at, size_t size, bool bigEndian, uint32_t sums[2])
{
    for (size_t i = at; i + 8 <= at + size; i += 8) {
        sums[0] += Word(bytes, i, bigEndian) + sums[1];
        sums[1] += Word(bytes, i + 4, bigEndian) + sums[0];
    }
}

// True when the two words at offset, stored in the given order, equal sums.
bool SumsMatch(const std::string& bytes, size_t at, bool bigEndian, const uint32_t sums[2])
{
    return sums[0] == Word(bytes, at, bigEndian) && sums[1] == Word(bytes, at + 4, bigEndian);
}

bool ValidPageSize(uint32_t size) { return size >= 512 && size <= 65536 && std::has_single_bit(size); }

// The page size of a database file, or why the file's bytes can't hold the pages its header counts.
std::string CheckFile(const std::string& header, uintmax_t size, bool logged, uint32_t& pageSize)
{
    if (header.size() < kFileHeaderSize || header.compare(0, sizeof kFileMagic, kFileMagic, sizeof kFileMagic) != 0)
        return "not a SQLite database";
    // A file of a later write version opens read-only, so every save would fail.
    if (const int version = static_cast<unsigned char>(header[18]); version != 1 && version != 2)
        return "its header gives write version " + std::to_string(version) + ", not 1 or 2";
    pageSize = Big(header, 16) >> 16;
    if (pageSize == 1) pageSize = 65536;
    if (!ValidPageSize(pageSize)) return "its header gives no valid page size";
    if (size % pageSize != 0) return "the file is cut inside its last page";
    // The header's page count holds when the change counter matches the version it was written for.
    uint32_t counted = Big(header, 28);
    bool countValid = counted != 0 && Big(header, 24) == Big(header, 92);
    if (!logged && countValid && size / pageSize < counted)
        return "the file holds " + std::to_string(size / pageSize) + " pages where its header counts " + std::to_string(counted);
    return "";
}

// The number of log frames the shared index says were saved, when it is intact and of this log.
std::optional<uint32_t> IndexedFrames(const std::string& index, const std::string& log)
{
    constexpr bool native = std::endian::native == std::endian::big;
    if (index.size() < 2 * kIndexHeaderSize || index.compare(0, kIndexHeaderSize, index, kIndexHeaderSize, kIndexHeaderSize) != 0)
        return std::nullopt;
    uint32_t sums[2] = {0, 0};
    Checksum(index, 0, 40, native, sums);
    bool intact = Word(index, 0, native) == kLogVersion && index[12] != 0 && SumsMatch(index, 40, native, sums);
    if (!intact || index.compare(32, 8, log, 16, 8) != 0) return std::nullopt;
    return Word(index, 16, native);
}

// Why the log's saved changes can't all be read, or empty. An unfinished save at its end is no damage:
// SQLite drops it, and the save it belonged to never reported success.
std::string CheckLog(const std::string& log, const std::string& index, uint32_t pageSize)
{
    if (log.size() < kLogHeaderSize) return "the log beside it is cut inside its header";
    uint32_t magic = Big(log, 0);
    bool big = magic & 1;
    uint32_t sums[2] = {0, 0};
    Checksum(log, 0, 24, big, sums);
    if ((magic & ~1u) != kLogMagic || Big(log, 4) != kLogVersion || !SumsMatch(log, 24, true, sums))
        return "the log beside it has a damaged header";
    if (Big(log, 8) != pageSize) return "the log beside it has another page size";

    const size_t frame = kFrameHeaderSize + pageSize;
    auto current = [&](size_t at) { return log.compare(at + 8, 8, log, 16, 8) == 0; };
    uint32_t valid = 0, saved = 0;
    size_t at = kLogHeaderSize;
    for (; at + frame <= log.size() && current(at) && Big(log, at) != 0; at += frame) {
        Checksum(log, at, 8, big, sums);
        Checksum(log, at + kFrameHeaderSize, pageSize, big, sums);
        if (!SumsMatch(log, at + 16, true, sums)) break;
        ++valid;
        if (Big(log, at + 4) != 0) saved = valid;
    }
    // Frames are written in order, so a save of this log after the first bad frame was damaged, not cut short.
    for (at += frame; at + frame <= log.size(); at += frame)
        if (current(at) && Big(log, at + 4) != 0) return "the log beside it is damaged before a saved change";
    std::optional<uint32_t> indexed = IndexedFrames(index, log);
    if (indexed && *indexed > saved)
        return "the log beside it holds " + std::to_string(saved) + " of the " + std::to_string(*indexed) + " saved frames";
    return "";
}

} // namespace

std::string StoreFileCheck::Check(const std::string& path)
{
    uintmax_t size = SizeOf(path);
    bool logged = HasLog(path);
    if (size == 0) return logged ? "the file is empty but the log beside it holds changes" : "";
    uint32_t pageSize = 0;
    if (std::string why = CheckFile(ReadStart(path, kFileHeaderSize), size, logged, pageSize); !why.empty()) return why;
    if (!logged) return "";
    // The index is read before the log, so a save landing in between only makes the log longer.
    std::string index = ReadStart(path + "-shm", 2 * kIndexHeaderSize);
    return CheckLog(ReadStart(path + "-wal", SIZE_MAX), index, pageSize);
}

bool StoreFileCheck::HasLog(const std::string& path) { return SizeOf(path + "-wal") > 0; }

} // namespace engine
