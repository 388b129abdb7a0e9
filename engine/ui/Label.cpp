/*
 * Estimates how much room a text takes and marks the layout for a rebuild when something behind
 * that estimate changes. runs() turns the text into styled runs, which preferredSize() adds up
 * line by line. SetText() compares the estimate before and after and skips the rebuild when they
 * are equal, while a new font size or rich-text setting marks the layout without measuring.
 * LayoutRebuilder reads the result through the LayoutProvider interface.
 */
#include "engine/ui/Label.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RichText.h"

#include <algorithm>

namespace engine {

namespace {
// Advance of one character and one sprite, and line height, as fractions of the font size.
constexpr float glyphAdvance = 0.5f;
constexpr float spriteAdvance = 1.0f;
constexpr float lineHeight = 1.2f;

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "é" is stored as the two
// bytes C3 A9 and counts as 1.
std::size_t CodePoints(const std::string& text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}
} // namespace

std::string Label::plainText() const { return richText_ ? RichText::Strip(text_) : text_; }

std::vector<RichTextRun> Label::runs() const
{
    if (richText_) return RichText::Parse(text_, fontSize_, color());
    RichTextRun run;
    run.text = text_;
    run.size = fontSize_;
    run.color = color();
    return {run};
}

void Label::SetText(std::string text)
{
    if (text == text_) return;
    // Must be measured before text_ is replaced, because the estimate reads text_. Going from
    // "abc" to "xyz" gives the same size and marks nothing.
    const glm::vec2 before = preferredSize();
    text_ = std::move(text);
    if (preferredSize() != before) LayoutRebuilder::MarkLayoutForRebuild(gameObject());
}

void Label::SetFontSize(float size)
{
    if (size <= 0.0f || size == fontSize_) return;
    fontSize_ = size;
    LayoutRebuilder::MarkLayoutForRebuild(gameObject());
}

void Label::SetRichText(bool rich)
{
    if (rich == richText_) return;
    richText_ = rich;
    LayoutRebuilder::MarkLayoutForRebuild(gameObject());
}

void Label::OnFieldWritten() { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }

// providesLayout() follows enabled(), so switching the label on or off changes whether its size
// counts in the layout.
void Label::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }

void Label::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }

void Label::OnCreate()
{
    Graphic::OnCreate();
    // The registered fontSize field binds the member directly, so a value set that way has not
    // passed the check in SetFontSize().
    if (fontSize_ <= 0.0f) {
        Log::Warning("label '{}' has font size {}; it uses {}", name(), fontSize_, defaultFontSize);
        fontSize_ = defaultFontSize;
    }
}

glm::vec2 Label::preferredSize() const
{
    if (text_.empty()) return glm::vec2(0.0f);
    glm::vec2 total(0.0f);
    float width = 0.0f;
    float tallest = 0.0f;
    auto endLine = [&] {
        total.x = std::max(total.x, width);
        // A line without runs has no tallest size and falls back to the base font size: at 36 a
        // blank line is 43.2 high.
        total.y += (tallest > 0.0f ? tallest : fontSize_) * lineHeight;
        width = 0.0f;
        tallest = 0.0f;
    };
    for (const RichTextRun& run : runs()) {
        if (run.lineBreak) {
            endLine();
            continue;
        }
        // Four characters at size 36 advance 4 * 36 * 0.5 = 72; a sprite of that size advances 36.
        width += run.sprite.empty() ? static_cast<float>(CodePoints(run.text)) * run.size * glyphAdvance : run.size * spriteAdvance;
        tallest = std::max(tallest, run.size);
    }
    // Closes the last line, which has no break after it; without this a one-line text would
    // measure 0.
    endLine();
    return total;
}

void Label::Register()
{
    TypeRegistry::Enum<TextAnchor>({{"UpperLeft", 0},
                                    {"UpperCenter", 1},
                                    {"UpperRight", 2},
                                    {"MiddleLeft", 3},
                                    {"MiddleCenter", 4},
                                    {"MiddleRight", 5},
                                    {"LowerLeft", 6},
                                    {"LowerCenter", 7},
                                    {"LowerRight", 8}});
    auto type = TypeRegistry::Component<Label>("Label")
                    .Field("text", &Label::text_)
                    .Field("fontSize", &Label::fontSize_)
                    .Field("richText", &Label::richText_)
                    .Field("alignment", &Label::alignment_)
                    .Method("SetText", &Label::SetText);
    Describe(type);
}

} // namespace engine
