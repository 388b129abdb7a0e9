/*
 * Turns a player record into JSON text and back, leaving the fields to RecordFieldCodec. Both Read
 * forms share ReadInto; the one with details also collects the taken keys and the faults. Text
 * that does not parse gives false, while a bad value inside an object does not.
 */
#include "game/core/save/PlayerRecordCodec.h"

#include "game/core/save/RecordFieldCodec.h"
#include "game/core/save/RecordJson.h"
#include "game/core/save/RecordTextWriter.h"

#include <optional>

namespace {

// The text cut to the longest error length (not inside a UTF-8 sequence), saying how much was cut.
std::string Shortened(std::string text)
{
    // The 40 bytes leave room for the note about the cut. An ASCII text of 500 bytes keeps its
    // first 260 and reports 240 bytes cut.
    const std::size_t keep = PlayerRecordCodec::kMaxErrorLength - 40;
    if (text.size() <= PlayerRecordCodec::kMaxErrorLength) return text;
    std::size_t cut = keep;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    const std::size_t dropped = text.size() - cut;
    text.resize(cut);
    return text + "... (" + std::to_string(dropped) + " bytes cut)";
}

// Reads the record; with details, also the keys taken and the values that could not be.
bool ReadInto(const std::string& text, PlayerData_Storage& out, std::string& error, PlayerRecordCodec::Details* details)
{
    // Cleared before parsing, so a failed read leaves an empty record and no keys or faults from
    // an earlier read.
    out = PlayerData_Storage{};
    if (details != nullptr) *details = PlayerRecordCodec::Details{};
    RecordJson json;
    try {
        json = RecordJson::parse(text);
    } catch (const RecordJson::exception& e) {
        error = Shortened(std::string("record text does not parse: ") + e.what());
        return false;
    }
    if (!json.is_object()) {
        error = "record text is not a JSON object";
        return false;
    }
    std::optional<RecordReadFaults> faults;
    if (details != nullptr) faults.emplace(details->report);
    // The fault collector exists just when details were asked for; otherwise bad values are
    // dropped without a note.
    RecordFieldCodec::ReadFields(json, out, details != nullptr ? &details->presentKeys : nullptr, faults ? &*faults : nullptr);
    error.clear();
    return true;
}

} // namespace

std::string PlayerRecordCodec::Write(const PlayerData_Storage& record)
{
    RecordTextWriter out;
    RecordFieldCodec::Write(out, record);
    return out.Take();
}

bool PlayerRecordCodec::Read(const std::string& text, PlayerData_Storage& out, std::string& error)
{
    return ReadInto(text, out, error, nullptr);
}

bool PlayerRecordCodec::Read(const std::string& text, PlayerData_Storage& out, std::string& error, Details& details)
{
    return ReadInto(text, out, error, &details);
}
