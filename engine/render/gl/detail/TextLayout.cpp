/*
 * Turns styled runs into positioned quads in two phases. Layout feeds words, sprites and breaks to
 * a Builder, which wraps them and appends quads relative to their line's baseline while it tracks
 * each line's width and largest size. Only when all lines are known can Finish, called once at the
 * end, work out the block's height and shift every quad to its place.
 */
#include "engine/render/gl/detail/TextLayout.h"

#include "engine/render/gl/detail/FontAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine::gl {

namespace {
struct Line {
    // An index, since the quad vector may reallocate as it grows. A line's quads end where the
    // next line's begin.
    std::size_t firstQuad = 0;
    float size = 0.0f;
    float width = 0.0f; // up to the end of its last visible glyph or sprite
};

// Quads are placed with y measured from the line's baseline first; Finish moves them to their line.
class Builder {
public:
    Builder(FontAtlas& font, float width, std::vector<LaidQuad>& out) : font_(font), width_(width), out_(out)
    {
        // Starts at the current end of out, so quads that were there before are not moved.
        lines_.push_back({out.size()});
    }

    void Break()
    {
        lines_.push_back({out_.size()});
        pen_ = 0.0f;
    }

    void Word(const RichTextRun& run, int pixels, std::string_view word)
    {
        const int style = (run.bold ? 1 : 0) | (run.italic ? 2 : 0);
        glyphs_.clear();
        font_.Shape(style, pixels, word, glyphs_);
        float advance = 0.0f;
        for (const ShapedGlyph& g : glyphs_) advance += g.advance;
        // A trailing space may hang past the edge.
        const bool spaced = !word.empty() && word.back() == ' ' && !glyphs_.empty();
        // With 70 of 100 pixels used, a word of advance 35 whose space takes 5 still fits, as 70 +
        // 30 = 100.
        const float visible = spaced ? advance - glyphs_.back().advance : advance;
        // The pen check keeps a word wider than the box on a line of its own instead of leaving an
        // empty line before it.
        if (pen_ > 0.0f && pen_ + visible > width_) Break();
        Grow(static_cast<float>(pixels));
        for (const ShapedGlyph& g : glyphs_) {
            const AtlasGlyph& a = font_.Glyph(style, pixels, g.index);
            // Glyphs without pixels, such as a space, give no quad; their advance is already in
            // the sum.
            if (a.size.x <= 0.0f) continue;
            const glm::vec2 min = glm::vec2(pen_, 0.0f) + g.position + a.offset;
            out_.push_back({min, min + a.size, a.uvMin, a.uvMax, run.color, {}});
        }
        lines_.back().width = pen_ + visible;
        pen_ += advance;
    }

    void Sprite(const RichTextRun& run, float pixels)
    {
        if (pen_ > 0.0f && pen_ + pixels > width_) Break();
        Grow(pixels);
        // Sinks the sprite a fifth below the baseline: at 20 pixels it spans -4 to 16.
        const glm::vec2 min(pen_, -0.2f * pixels);
        // White keeps the sprite's own colours; only the run's alpha fades it.
        out_.push_back(
            {min, min + glm::vec2(pixels), glm::vec2(0.0f), glm::vec2(1.0f), glm::vec4(1.0f, 1.0f, 1.0f, run.color.w), run.sprite});
        pen_ += pixels;
        lines_.back().width = pen_;
    }

    // Moves every quad to its line, each line and the block placed in a box of this height by the anchor.
    void Finish(float height, TextAnchor anchor)
    {
        const int index = static_cast<int>(anchor);
        // Relies on anchors being numbered in rows of three from the upper left: 5 gives across 1
        // (right) and down 0.5 (middle).
        const float across = static_cast<float>(index % 3) * 0.5f, down = static_cast<float>(index / 3) * 0.5f;
        float block = 0.0f;
        for (const Line& line : lines_) block += 1.2f * line.size;
        // y points up, so a block of 40 in a height of 100, set in the middle, starts at -30.
        float top = -(height - block) * down;
        for (std::size_t l = 0; l < lines_.size(); ++l) {
            const std::size_t end = l + 1 < lines_.size() ? lines_[l + 1].firstQuad : out_.size();
            const float size = lines_[l].size;
            // A line is 1.2 times its size high; half of the extra 0.2 goes above the ascender.
            // The regular style's ascender serves all styles, so mixed runs share a baseline.
            const float baseline = top - (size > 0.0f ? 0.1f * size + font_.Ascender(0, static_cast<int>(std::lround(size))) : 0.0f);
            const glm::vec2 shift((width_ - lines_[l].width) * across, baseline);
            for (std::size_t q = lines_[l].firstQuad; q < end; ++q) {
                out_[q].min += shift;
                out_[q].max += shift;
            }
            top -= 1.2f * size;
        }
    }

private:
    void Grow(float size) { lines_.back().size = std::max(lines_.back().size, size); }

    FontAtlas& font_;
    float width_;
    std::vector<LaidQuad>& out_;
    std::vector<Line> lines_;
    std::vector<ShapedGlyph> glyphs_;
    float pen_ = 0.0f;
};
} // namespace

void TextLayout::Layout(FontAtlas& font, const std::vector<RichTextRun>& runs, glm::vec2 box, float scale, TextAnchor anchor,
                        std::vector<LaidQuad>& out)
{
    Builder builder(font, box.x, out);
    for (const RichTextRun& run : runs) {
        const float pixels = run.size * scale;
        if (run.lineBreak) {
            builder.Break();
        } else if (!run.sprite.empty()) {
            builder.Sprite(run, pixels);
        } else {
            // Tiny scales could round to 0, so glyphs are asked for at 1 pixel or more.
            const int px = std::max(1, static_cast<int>(std::lround(pixels)));
            std::string_view text = run.text;
            // Words keep their trailing space, so a line may break after any space.
            while (!text.empty()) {
                std::size_t end = text.find(' ');
                end = end == std::string_view::npos ? text.size() : end + 1;
                builder.Word(run, px, text.substr(0, end));
                text.remove_prefix(end);
            }
        }
    }
    builder.Finish(box.y, anchor);
}

} // namespace engine::gl
