#include "UiGameTest.h"
#include "game/ui/localisation/LanguageLibraryManager.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Where each id was met, for the failure message.
using Uses = std::map<std::string, std::set<std::string>>;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Content rule: a field whose name ends, in any case, in "StringID", "StringIds", "NameID",
// "DescriptionID" or "TextID" holds a localisation id (or a list of them); an empty text means none.
bool IsIdField(std::string key)
{
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const char* end : {"stringid", "stringids", "nameid", "descriptionid", "textid"})
        if (EndsWith(key, end)) return true;
    return false;
}

void CollectContentIds(const nlohmann::json& value, const std::string& key, const std::string& where, Uses& uses)
{
    if (value.is_object()) {
        for (const auto& [name, member] : value.items()) CollectContentIds(member, name, where, uses);
    } else if (value.is_array()) {
        for (const auto& element : value) CollectContentIds(element, key, where, uses);
    } else if (value.is_string() && IsIdField(key) && !value.get<std::string>().empty()) {
        uses[value.get<std::string>()].insert(where);
    }
}

// Code rule: a string literal shaped like an id (lower-case words of letters and digits joined by
// '-' or '_', at least two words) is a localisation id; the code passes ids to the library, the
// notices and the labels this way, and uses no other literals of that shape except those listed and the
// names of sounds.
const std::set<std::string> kNotIds = {
    "default-name", // the saved record's default player name, never looked up
    "unlock-rumah",     "unlock-room-kamar-tidur", "unlock-room-kamar-mandi", // unlockable IDs of the saved record, never looked up
    "default-exterior", "default-interior", // the display cases' default skin IDs, never looked up
    "buy-item", // a sound of the audio table
    "basket-special-reward", // a cooldown ID, never looked up
    "obstacle-course",  "treasure-hunt", // cooldown IDs of the timed minigames, never looked up
};

bool IsIdShaped(const std::string& text)
{
    static const std::regex shape("[a-z][a-z0-9]*([-_][a-z0-9]+)+");
    return std::regex_match(text, shape);
}

// The names of the audio manager's sound effects and music: the code plays them by name, never looks them up.
std::set<std::string> SoundNames()
{
    const nlohmann::json manager = nlohmann::json::parse(ReadFile(fs::path(QUORVIX_CONTENT_DIR) / "Managers/AudioManager.json"));
    std::set<std::string> names;
    const nlohmann::json& fields = manager.at("components").at(0).at("fields");
    for (const char* table : {"_listSFXData", "_listBGMData"})
        for (const auto& entry : fields.at(table)) names.insert(entry.at("AudioName").get<std::string>());
    return names;
}

void CollectCodeIds(const fs::path& file, Uses& uses)
{
    static const std::set<std::string> sounds = SoundNames();
    const std::string text = ReadFile(file);
    for (std::size_t open = text.find('"'); open != std::string::npos;) {
        if (open > 0 && text[open - 1] == '\'') { // the character '"'
            open = text.find('"', open + 1);
            continue;
        }
        std::size_t close = open + 1;
        while (close < text.size() && text[close] != '"' && text[close] != '\n') close += text[close] == '\\' ? 2 : 1;
        if (close >= text.size()) break;
        const std::string literal = text.substr(open + 1, close - open - 1);
        if (text[close] == '"' && IsIdShaped(literal) && !kNotIds.count(literal) && !sounds.count(literal))
            uses[literal].insert(file.filename().string());
        open = text.find('"', close + 1);
    }
}

class LocalisationCoverageTest : public UiGameTest {
protected:
    void SetUp() override { engine::Content::SetRoot(QUORVIX_CONTENT_DIR); }

    // The ids met but missing from the library or lacking a text in a language, with where they were met.
    static std::string Missing(const Uses& uses)
    {
        const auto& library = LanguageLibraryManager::Instance()->LanguageLibrary;
        std::string missing;
        for (const auto& [id, places] : uses) {
            auto entry = library.find(id);
            bool complete = entry != library.end() && entry->second.size() == LanguageLibraryManager::kLanguageCount;
            for (int language = 0; complete && language < LanguageLibraryManager::kLanguageCount; ++language)
                complete = !entry->second[language].empty();
            if (complete) continue;
            missing += "\n  " + id + " (";
            for (const std::string& place : places) missing += (missing.back() == '(' ? "" : ", ") + place;
            missing += ")";
        }
        return missing;
    }
};

TEST_F(LocalisationCoverageTest, EveryIdInContentHasBothTexts)
{
    const fs::path root = QUORVIX_CONTENT_DIR;
    Uses uses;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json" || entry.path().parent_path().filename() == "LanguageLibrary") continue;
        const nlohmann::json json = nlohmann::json::parse(ReadFile(entry.path()), nullptr, false);
        ASSERT_FALSE(json.is_discarded()) << entry.path();
        CollectContentIds(json, "", fs::relative(entry.path(), root).string(), uses);
    }
    // The scan reaches the fields the content uses: labels, items, interactions, tips, scene names.
    for (const char* id : {"main_menu_title", "item-box-name", "interact-save-zone", "loading-tip-save", "scene-city"})
        EXPECT_TRUE(uses.count(id)) << id;
    EXPECT_EQ(Missing(uses), "");
}

TEST_F(LocalisationCoverageTest, EveryIdInCodeHasBothTexts)
{
    const fs::path source = fs::path(QUORVIX_CONTENT_DIR).parent_path();
    Uses uses;
    for (const char* folder : {"game", "app"})
        for (const auto& entry : fs::recursive_directory_iterator(source / folder))
            if (entry.path().extension() == ".cpp" || entry.path().extension() == ".h") CollectCodeIds(entry.path(), uses);
    for (const char* id : {"cant-open-map-here", "popup-obtain-item", "quality_high", "general_ok"}) EXPECT_TRUE(uses.count(id)) << id;
    EXPECT_EQ(Missing(uses), "");
}

TEST_F(LocalisationCoverageTest, ScanRulesFindIdsAndSkipOtherText)
{
    Uses uses;
    CollectContentIds(nlohmann::json::parse(R"({"fields": {"itemNameID": "a-name", "_stringID": "a-label",
        "loadingTipsStringIds": ["tip-1", "tip-2"], "interactionNameStringID": "", "useTextID": true,
        "_chestID": "not-an-id", "text": "English"}})"),
                      "", "fixture", uses);
    std::set<std::string> found;
    for (const auto& [id, places] : uses) found.insert(id);
    EXPECT_EQ(found, (std::set<std::string>{"a-label", "a-name", "tip-1", "tip-2"}));
    EXPECT_NE(Missing(uses).find("a-name (fixture)"), std::string::npos);
}

} // namespace
