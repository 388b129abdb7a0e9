#include "GlTest.h"
#include "engine/content/Assets.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "game/core/GameLanguage.h"
#include "game/ui/localisation/LanguageLibraryManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Templates of the game's buttons drawn at their authored size, each name they show set in turn in
// both languages: a name is whole when its label draws as much of it as the same label grown tall
// enough that no line of it is cut (the lines wrap the same and stay where they were).
class LabelsFitRenderTest : public GlTest {
protected:
    LabelsFitRenderTest() : GlTest(1024, 256) {}

    void SetUp() override
    {
        GlTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        engine::Screen::SetSize(width, height);
        canvas_ = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    }
    // The template placed on the canvas, and the label at the path below it.
    engine::Label* Place(const std::string& path, const std::string& labelPath)
    {
        const auto found = engine::Assets::LoadTemplate(path);
        EXPECT_NE(found, nullptr) << path;
        if (!found) return nullptr;
        engine::GameObject* object = found->Instantiate(canvas_->transform());
        // A pooled button waits inactive until it is given a trigger.
        object->SetActive(true);
        engine::Loop::RunFrame(1.0f / 60.0f);
        engine::Transform* label = object->transform()->Find(labelPath);
        EXPECT_NE(label, nullptr) << path << " has no " << labelPath;
        return label ? label->gameObject()->GetComponent<engine::Label>() : nullptr;
    }
    // How many pixels differ from the last frame drawn before.
    int Changed(const std::vector<unsigned char>& before) const
    {
        int changed = 0;
        for (std::size_t i = 0; i + 3 < before.size(); i += 4)
            for (std::size_t c = 0; c < 3; ++c)
                if (std::abs(int(Pixels()[i + c]) - int(before[i + c])) > 24) {
                    ++changed;
                    break;
                }
        return changed;
    }
    // The pixels the text draws in the label's own rect and in the rect grown tall.
    std::pair<int, int> InkShownAndWhole(engine::Label& label, const std::string& text)
    {
        auto* rect = label.gameObject()->GetComponent<engine::RectTransform>();
        const glm::vec2 size = rect->sizeDelta();
        label.SetText({});
        Render();
        const std::vector<unsigned char> empty = Pixels();
        label.SetText(text);
        Render();
        const int shown = Changed(empty);
        rect->SetSizeDelta(size + glm::vec2(0.0f, 200.0f));
        Render();
        const int whole = Changed(empty);
        rect->SetSizeDelta(size);
        return {shown, whole};
    }
    // Every id of the language library that starts with the prefix.
    static std::vector<std::string> IdsStartingWith(const std::string& prefix)
    {
        std::vector<std::string> ids;
        for (const auto& [id, texts] : LanguageLibraryManager::Instance()->LanguageLibrary)
            if (id.rfind(prefix, 0) == 0) ids.push_back(id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }

    engine::Canvas* canvas_ = nullptr;
};

TEST_F(LabelsFitRenderTest, EveryButtonNameIsDrawnWholeInBothLanguages)
{
    const struct {
        const char* templatePath;
        const char* labelPath;
        const char* idPrefix;
        const char* idSuffix;
    } cases[] = {
        {"UI/Interaction Button", "Label", "interact-", ""},
        {"UI/Builder Menu/Builder Button", "Builder Name", "item-", "-name"},
    };
    for (const auto& c : cases) {
        engine::Label* label = Place(c.templatePath, c.labelPath);
        ASSERT_NE(label, nullptr);
        int checked = 0;
        for (const std::string& id : IdsStartingWith(c.idPrefix)) {
            const std::string suffix = c.idSuffix;
            if (id.size() < suffix.size() || id.compare(id.size() - suffix.size(), suffix.size(), suffix) != 0) continue;
            for (GameLanguage language : {GameLanguage::English, GameLanguage::Indonesia}) {
                const std::string text = LanguageLibraryManager::GetText(id, language);
                const auto [shown, whole] = InkShownAndWhole(*label, text);
                ASSERT_GT(whole, 20) << c.templatePath << ": \"" << text << "\" draws nothing";
                EXPECT_GE(shown, whole * 99 / 100)
                    << c.templatePath << " cuts \"" << text << "\" (" << id << "): " << shown << " of " << whole << " pixels";
                ++checked;
            }
        }
        EXPECT_GT(checked, 4) << c.templatePath;
        // The placed button leaves the frame before the next one is drawn.
        label->transform()->parent()->gameObject()->SetActive(false);
    }
}

} // namespace
