/*
 * Converts the player record to and from JSON text, leaving the fields themselves to
 * RecordFieldCodec in both directions.
 */
#include "game/core/PlayerRecordCodec.h"

#include "game/core/RecordFieldCodec.h"
#include "game/core/RecordJson.h"
#include "game/core/RecordTextWriter.h"

std::string PlayerRecordCodec::Write(const PlayerData_Storage& record) {
    RecordTextWriter out;
    RecordFieldCodec::Write(out, record);
    return out.Take();
}

bool PlayerRecordCodec::Read(const std::string& text, PlayerData_Storage& out, std::string* error,
                             std::set<std::string>* presentKeys) {
    // Both outputs are emptied before parsing, so a failed read leaves an empty record and no
    // stale keys from an earlier call.
    out = PlayerData_Storage{};
    if (presentKeys != nullptr) presentKeys->clear();
    RecordJson json;
    try {
        json = RecordJson::parse(text);
    } catch (const RecordJson::exception& e) {
        if (error != nullptr) *error = std::string("record text does not parse: ") + e.what();
        return false;
    }
    // Text such as "[1]" or "5" parses as valid JSON but has no keys to read fields from.
    if (!json.is_object()) {
        if (error != nullptr) *error = "record text is not a JSON object";
        return false;
    }
    RecordFieldCodec::ReadFields(json, out, presentKeys);
    if (error != nullptr) error->clear();
    return true;
}
