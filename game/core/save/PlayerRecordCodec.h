#pragma once
#include "game/core/save/RecordReadReport.h"
#include "game/data/PlayerData_Storage.h"

#include <set>
#include <string>

// The JSON text of the saved player record.
class PlayerRecordCodec {
public:
    // The record as one compact JSON object, its keys in field order.
    static std::string Write(const PlayerData_Storage& record);
    // What a read found besides the record.
    struct Details {
        // The top-level keys whose values were taken.
        std::set<std::string> presentKeys;
        // The values that could not be taken as written.
        RecordReadReport report;
    };
    // Replaces `out` by the record in `text`. Missing keys and values of the wrong kind leave their fields empty;
    // unknown keys are skipped. Answers false, with the reason and position in `error` (quoted input cut short),
    // when the text is not one JSON object; `error` is empty after a read that succeeds.
    static bool Read(const std::string& text, PlayerData_Storage& out, std::string& error);
    // The same read, also telling in `details` which keys were taken and which values could not be.
    static bool Read(const std::string& text, PlayerData_Storage& out, std::string& error, Details& details);
    // Longest error text that Read gives.
    static constexpr std::size_t kMaxErrorLength = 300;
};
