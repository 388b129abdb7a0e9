/*
 * Looks up texts by id and language in the library loaded from the test content, covering both
 * forms of GetText and what they return when something is missing. The by-value form always
 * answers with a text, while the flag form also says whether the id was found. The last test
 * points the manager at unusable folders and expects an empty library that still answers lookups.
 */
#include "game/ui/localisation/LanguageLibraryManager.h"

#include "UiGameTest.h"
#include "game/core/save/OfflineDataManager.h"

namespace {

using Lang = GameLanguage;

class LanguageLibraryManagerTest : public UiGameTest {};

TEST_F(LanguageLibraryManagerTest, ReadsGroupsOfObjectsAndListsInDocumentOrder)
{
    // Opened before the first lookup, so that a warning logged while the library loads is caught
    // too.
    LogCapture log;
    const struct {
        const char* id;
        Lang language;
        const char* text;
    } cases[] = {
        {"popup-no-money", Lang::English, "Not enough money!"},
        {"popup-no-money", Lang::Indonesia, "Uang tidak cukup!"},
        {"item-name-jar", Lang::Indonesia, "Toples"},
        {"english-only", Lang::English, "Only English"},
        {"english-only", Lang::Indonesia, ""},
        {"abc", Lang::Indonesia, "KEY <abc> NOT FOUND!"},
        {"", Lang::English, "KEY NULL!"},
    };
    // A known id without a text in the language gives an empty string, while an unknown id gives
    // the message with the key in it.
    for (const auto& c : cases) EXPECT_EQ(LanguageLibraryManager::GetText(c.id, c.language), c.text) << c.id;
    // An id that occurs twice counts as one entry.
    EXPECT_EQ(LanguageLibraryManager::Instance()->LanguageLibrary.size(), 7u);
    EXPECT_EQ(CountLines(log, "[warning] There's a duplicate in LanguageLibrary with StringID 'popup-no-money'"), 1);
}

TEST_F(LanguageLibraryManagerTest, FoundFlagFormTreatsTheEmptyIdAsMissing)
{
    std::string text;
    EXPECT_TRUE(LanguageLibraryManager::GetText("item-name-jar", text, Lang::English));
    EXPECT_EQ(text, "Jar");
    // This form has no special message for an empty id, unlike the by-value form, which gives "KEY
    // NULL!".
    EXPECT_FALSE(LanguageLibraryManager::GetText("", text));
    EXPECT_EQ(text, "KEY <> NOT FOUND!");
}

TEST_F(LanguageLibraryManagerTest, FollowsTheLanguageInUseAtCallTime)
{
    EXPECT_EQ(LanguageLibraryManager::GetText("item-name-jar"), "Jar");
    OfflineDataManager::Instance()->SetLanguageUsed(Lang::Indonesia);
    EXPECT_EQ(LanguageLibraryManager::GetText("item-name-jar"), "Toples");
    // A language outside the enum gives the English text, even though Indonesia is in use at this
    // point.
    EXPECT_EQ(LanguageLibraryManager::GetText("item-name-jar", static_cast<Lang>(7)), "Jar");
}

TEST_F(LanguageLibraryManagerTest, UnreadableOrMissingFileLeavesAnEmptyLibrary)
{
    // The first two folders hold a file that is rejected with an error. The last has none, which
    // is only a warning.
    for (const char* folder : {"broken", "out-of-range", "."}) {
        UseContent(folder);
        LogCapture log;
        LanguageLibraryManager* manager = LanguageLibraryManager::Instance();
        manager->Initialize();
        EXPECT_TRUE(manager->LanguageLibrary.empty()) << folder;
        EXPECT_EQ(LanguageLibraryManager::GetText("popup-no-money"), "KEY <popup-no-money> NOT FOUND!");
        if (std::string(folder) != ".") EXPECT_TRUE(log.HasError("not valid JSON")) << folder;
        else EXPECT_EQ(CountLines(log, "[warning] Can't find Language Library file."), 1);
    }
}

} // namespace
