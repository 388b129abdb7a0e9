/*
 * Loads the localisation asset into a map from string id to texts and answers lookups from it.
 * Initialize parses the asset and hands each entry to ReadEntry, which stores one text per
 * language. The static GetText overloads go through the singleton instance and choose the text by
 * the index that Position derives from the language.
 */
#include "game/ui/localisation/LanguageLibraryManager.h"

#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"
#include "game/core/save/OfflineDataManager.h"

#include <nlohmann/json.hpp>

void LanguageLibraryManager::Register()
{
    auto type = engine::TypeRegistry::Component<LanguageLibraryManager>("LanguageLibraryManager");
    Describe(type);
    type.Method("Initialize", &LanguageLibraryManager::Initialize);
}

// The order must follow the numeric values of GameLanguage: ReadEntry stores texts in this order
// and Position uses the enum value as the index.
const char* LanguageLibraryManager::LanguageName(int language)
{
    static const char* const names[kLanguageCount] = {"English", "Indonesia"};
    return language >= 0 && language < kLanguageCount ? names[language] : "";
}

void LanguageLibraryManager::Initialize()
{
    // Cleared before the first early return, so a failed reload leaves no old texts behind.
    LanguageLibrary.clear();
    std::string error;
    auto text = engine::Assets::LoadText(kLibraryPath, error);
    if (!text) {
        engine::Log::Warning("Can't find Language Library file. It belongs at content/{}.json.", kLibraryPath);
        return;
    }
    // The ordered type iterates members in file order, so the first of two entries with the same
    // id is the one kept.
    auto parsed = engine::Content::ParseJson<nlohmann::ordered_json>(*text, kLibraryPath, error);
    if (!parsed) {
        engine::Log::Error("Language library is not valid JSON ({}); no texts are loaded", error);
        return;
    }
    const nlohmann::ordered_json& root = *parsed;
    if (!root.is_structured()) {
        engine::Log::Error("Language library {} must hold an object or a list of groups; no texts are loaded", kLibraryPath);
        return;
    }
    // Iterating a JSON object yields its member values, so groups may be named or listed; the
    // names are ignored.
    for (const auto& group : root) {
        if (!group.is_structured()) {
            engine::Log::Warning("Language library {}: a group that is neither an object nor a list is skipped", kLibraryPath);
            continue;
        }
        for (const auto& entry : group) ReadEntry(entry);
    }
}

template <class Json> void LanguageLibraryManager::ReadEntry(const Json& entry)
{
    if (!entry.is_object()) {
        engine::Log::Warning("Language library {}: an entry that is not an object is skipped", kLibraryPath);
        return;
    }
    auto idIt = entry.find("StringID");
    // An entry without an id, or with a null or empty one, is skipped without a log line.
    if (idIt == entry.end() || idIt->is_null()) return;
    if (!idIt->is_string()) {
        engine::Log::Warning("Language library {}: a StringID that is not a text is skipped", kLibraryPath);
        return;
    }
    const std::string id = idIt->template get<std::string>();
    if (id.empty()) return;
    if (LanguageLibrary.contains(id)) {
        engine::Log::Warning("There's a duplicate in LanguageLibrary with StringID '{}'", id);
        return;
    }
    // Exactly kLanguageCount texts are pushed for each stored id, which lets GetText index the
    // vector without a size check.
    std::vector<std::string>& texts = LanguageLibrary[id];
    for (int language = 0; language < kLanguageCount; ++language) {
        auto it = entry.find(LanguageName(language));
        if (it != entry.end() && it->is_string()) {
            texts.push_back(it->template get<std::string>());
        } else {
            if (it != entry.end() && !it->is_null())
                engine::Log::Warning("Language library {}: '{}' in {} is not a text; it reads as empty", kLibraryPath, id,
                                     LanguageName(language));
            // The empty text keeps later languages at their index: an entry with only "Indonesia"
            // becomes {"", its text}.
            texts.emplace_back();
        }
    }
}

GameLanguage LanguageLibraryManager::LanguageInUse()
{
    return OfflineDataManager::HasInstance() ? OfflineDataManager::Instance()->LanguageUsed() : GameLanguage::English;
}

// A value outside the known languages falls back to index 0, so 2 or -1 reads the first language.
int LanguageLibraryManager::Position(std::optional<GameLanguage> language)
{
    const int position = static_cast<int>(language ? *language : LanguageInUse());
    return position >= 0 && position < kLanguageCount ? position : 0;
}

// An id whose text is empty still counts as found. Without an instance every id is reported as not
// found.
bool LanguageLibraryManager::GetText(const std::string& id, std::string& text, std::optional<GameLanguage> language)
{
    LanguageLibraryManager* manager = Instance();
    if (manager) {
        auto it = manager->LanguageLibrary.find(id);
        if (it != manager->LanguageLibrary.end()) {
            text = it->second[Position(language)];
            return true;
        }
    }
    text = NotFoundText(id);
    return false;
}

std::string LanguageLibraryManager::GetText(const std::string& id, std::optional<GameLanguage> language)
{
    if (id.empty()) return "KEY NULL!";
    std::string text;
    // The flag can be ignored, as text is filled on both outcomes.
    GetText(id, text, language);
    return text;
}
