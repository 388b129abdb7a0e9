#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every sound effect the game code plays by a literal name is in the audio manager's table, and its
// clip exists: a missing one is only a warning at play time.
TEST(SoundNameCoverageTest, EverySoundEffectNamedInCodeHasAClip)
{
    const fs::path content = QUORVIX_CONTENT_DIR;
    const nlohmann::json manager = nlohmann::json::parse(ReadFile(content / "Managers/AudioManager.json"));
    std::set<std::string> names;
    for (const auto& entry : manager.at("components").at(0).at("fields").at("_listSFXData")) {
        names.insert(entry.at("AudioName").get<std::string>());
        const std::string clip = entry.at("SoundClip").get<std::string>();
        EXPECT_TRUE(fs::exists(content / (clip + ".json"))) << clip;
    }
    const std::regex call("PlaySFX\\(\"([^\"]+)\"\\)");
    int calls = 0;
    for (const auto& file : fs::recursive_directory_iterator(content.parent_path() / "game")) {
        if (file.path().extension() != ".cpp") continue;
        const std::string text = ReadFile(file.path());
        for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it, ++calls)
            EXPECT_TRUE(names.count((*it)[1].str())) << (*it)[1].str() << " in " << file.path().filename();
    }
    EXPECT_GT(calls, 0);
}

} // namespace
