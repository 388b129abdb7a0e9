// Feeds arbitrary text to the record reader; whatever it accepts must write a text that reads back to the same text.
#include "game/core/save/PlayerRecordCodec.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    PlayerData_Storage record;
    std::string error;
    PlayerRecordCodec::Details details;
    if (!PlayerRecordCodec::Read(text, record, error, details)) return 0;
    const RecordReadReport& report = details.report;
    if (report.faults.size() > RecordReadReport::kKeptFaults || report.faults.size() > report.faultCount) std::abort();
    const std::string written = PlayerRecordCodec::Write(record);
    PlayerData_Storage again;
    if (!PlayerRecordCodec::Read(written, again, error)) std::abort();
    if (PlayerRecordCodec::Write(again) != written) std::abort();
    return 0;
}
