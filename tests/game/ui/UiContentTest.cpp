/*
 * Checks the game's shipped content instead of the fixtures: the language library must be
 * complete, and the popup text manager built from its template must put texts into its popup,
 * banner and feed. SetUp replaces the inherited one to set another content root, while the
 * inherited TearDown still shuts the loop down and unloads the assets. Each test starts its log
 * capture before the first Instance() call, so that complaints made while loading are counted too.
 */
#include "UiGameTest.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/ui/localisation/LanguageLibraryManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/popups/BasePopupTextTemplate.h"
#include "game/ui/popups/NotifierEntry.h"
#include "game/ui/popups/ObtainNotifierScript.h"
#include "game/ui/popups/PopupTextManager.h"
#include "game/ui/popups/TopPopupNotifier.h"

namespace {

// The game's own content: the language library and the popup text manager's template.
class UiContentTest : public UiGameTest {
protected:
    void SetUp() override { engine::Content::SetRoot(QUORVIX_CONTENT_DIR); }
};

TEST_F(UiContentTest, EveryLibraryTextExistsInBothLanguages)
{
    LogCapture log;
    const auto& library = LanguageLibraryManager::Instance()->LanguageLibrary;
    EXPECT_GE(library.size(), 39u);
    for (const auto& [id, texts] : library) {
        // Fatal on purpose: the two lines below index texts[0] and texts[1], which a shorter entry
        // does not have.
        ASSERT_EQ(texts.size(), 2u) << id;
        EXPECT_FALSE(texts[0].empty()) << id;
        EXPECT_FALSE(texts[1].empty()) << id;
    }
    EXPECT_EQ(CountLines(log, "[warning]") + CountLines(log, "[error]"), 0);
}

TEST_F(UiContentTest, PopupTextManagerTemplateWiresPopupsBannerAndFeed)
{
    LogCapture log;
    PopupTextManager* manager = PopupTextManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(CountLines(log, "[error]"), 0);
    ASSERT_NE(manager->FindPopup(PopupTextManager::TOP_POP_UP), nullptr);
    ASSERT_NE(manager->FindPopup(PopupTextManager::LEFT_POP_UP), nullptr);
    ASSERT_TRUE(manager->topPopup);
    ASSERT_TRUE(manager->leftPopup);

    manager->AddTextToQueue(PopupTextData("popup-inventory-full"), PopupTextManager::LEFT_POP_UP);
    manager->topPopup->AddNotify("cant-open-map-here", "", true, {}, 3.0f);
    manager->leftPopup->AddNotify("popup-obtain-item", "", "Blob - Tier 1", true, NotifyIconType::Item);
    // 0.5 s is ten frames of kFrame, in which the queued text and both notifications reach their
    // labels.
    Run(0.5f);
    EXPECT_EQ(manager->FindPopup(PopupTextManager::LEFT_POP_UP)->popupText->label()->text(), "Your inventory is full!");
    EXPECT_EQ(manager->topPopup->nosubtexttext->label()->text(), "You can't open the map here.");
    auto rows = manager->leftPopup->entries();
    // The feed has eight rows although one notification was added, and the new one is found in row
    // 0.
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_EQ(rows[0]->obtainText->label()->text(), "Obtained Blob - Tier 1");
    EXPECT_EQ(CountLines(log, "[error]"), 0);
}

} // namespace
