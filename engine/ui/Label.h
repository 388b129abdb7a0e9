#pragma once
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutProvider.h"
#include "engine/ui/RichTextRun.h"
#include "engine/ui/TextAnchor.h"

#include <string>
#include <vector>

namespace engine {

// A text element with rich-text markup (see RichText). Its preferred size is an estimate without a
// font: each character advances half the font size, a sprite the full size, and a line is 1.2 times
// its largest size high. A change of the preferred size marks the canvas's layout for a rebuild.
class Label final : public Graphic, public LayoutProvider {
public:
    // Adds the type to the content registry.
    static void Register();
    // The text as written, markup included.
    const std::string& text() const { return text_; }
    // Sets the text.
    void SetText(std::string text);
    // The text as the player reads it (markup removed; as written when rich text is off).
    std::string plainText() const;
    // The styled runs of the text.
    std::vector<RichTextRun> runs() const;
    // The base font size.
    float fontSize() const { return fontSize_; }
    // Sets the base font size (positive).
    void SetFontSize(float size);
    // Whether markup is read (otherwise shown as written).
    bool richText() const { return richText_; }
    // Sets whether markup is read.
    void SetRichText(bool rich);
    // Where the text sits in the rect: lines to the left, centre or right; the block at the top, middle or bottom.
    TextAnchor alignment() const { return alignment_; }
    // Sets where the text sits in the rect.
    void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }

    glm::vec2 preferredSize() const override;
    bool providesLayout() const override { return enabled(); }
    void OnFieldWritten() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string text_;
    static constexpr float defaultFontSize = 36.0f;
    float fontSize_ = defaultFontSize;
    bool richText_ = true;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
};

} // namespace engine
