#pragma once
#include "game/core/PlayerData_Storage.h"
#include "game/core/RecordReadReport.h"

#include <set>
#include <string>

// The JSON text of the saved player record.
class PlayerRecordCodec {
public:
    // The record as one compact JSON object, its keys in field order.
    static std::string Write(const PlayerData_Storage& record);
    // Replaces `out` by the record in `text`. Missing keys and values of the wrong kind leave their fields empty;
    // unknown keys are skipped. `presentKeys`, when given, receives the top-level keys whose values were taken.
    // `report`, when given, receives the values that could not be taken as written.
    // Answers false, with the reason and position in `error` (quoted input cut short), when the text is not one JSON object.
    static bool Read(const std::string& text, PlayerData_Storage& out, std::string* error,
                     std::set<std::string>* presentKeys = nullptr, RecordReadReport* report = nullptr);
    // Longest error text that Read gives.
    static constexpr std::size_t kMaxErrorLength = 300;
};
