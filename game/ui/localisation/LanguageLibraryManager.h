#pragma once
#include "game/core/GameLanguage.h"
#include "game/core/Singleton.h"

#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// The texts of every localisation id in every language, read once from the library asset.
class LanguageLibraryManager : public Singleton<LanguageLibraryManager> {
public:
    // Adds the type to the content registry.
    static void Register();
    // Content path of the library asset.
    static constexpr const char* kLibraryPath = "LanguageLibrary/Language JSON CH";
    // Number of languages every entry holds.
    static constexpr int kLanguageCount = 2;

    // String id -> its texts, indexed by the language's value.
    std::unordered_map<std::string, std::vector<std::string>> LanguageLibrary;

    // Rebuilds the library from the asset; a missing or broken asset leaves it empty with a log line.
    void Initialize();
    // The text of id in the language (the one in use when none): "KEY NULL!" for an empty id,
    // "KEY <id> NOT FOUND!" for an unknown one.
    static std::string GetText(const std::string& id, std::optional<GameLanguage> language = std::nullopt);
    // The same lookup with a found flag; an empty id is simply not found.
    static bool GetText(const std::string& id, std::string& text, std::optional<GameLanguage> language = std::nullopt);
    // The text shown for an id the library lacks.
    static std::string NotFoundText(const std::string& id) { return "KEY <" + id + "> NOT FOUND!"; }
    // The asset's member name of a language.
    static const char* LanguageName(int language);
    // The save store's language in use (English when there is no store).
    static GameLanguage LanguageInUse();

protected:
    void OnSingletonInit() override { Initialize(); }

private:
    template <class Json> void ReadEntry(const Json& entry);
    static int Position(std::optional<GameLanguage> language);
};
