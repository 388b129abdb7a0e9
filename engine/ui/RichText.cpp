/*
 * Turns label markup into styled runs, plain text, or the offsets where the text can be cut. Scan
 * does the walking: it splits the input at angle brackets, offers tags to a RunBuilder and reports
 * shown text and accepted tags through two callbacks. Parse feeds the text back into the builder,
 * while RevealPoints uses a builder only to learn which tags are accepted, so both agree on what a
 * tag is. Strip joins the runs that Parse returns.
 */
#include "engine/ui/RichText.h"

#include "engine/ui/HtmlColor.h"

#include <charconv>

namespace engine {

namespace {
constexpr std::string_view noparseEnd = "</noparse>";

// A tag's value after '=', without surrounding quotes.
std::string_view Unquote(std::string_view v)
{
    // The size check keeps a lone quote from serving as both the opening and the closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// The whole text must be a number above zero: "12px", "0" and an empty text fail, and the size tag
// is then shown as text.
bool ToFloat(std::string_view text, float& out)
{
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && out > 0.0f;
}

// Builds the runs: text in the current style, merged while the style stays the same.
class RunBuilder {
public:
    // The base style is the bottom entry of both stacks and is never popped, so front() and back()
    // stay valid.
    RunBuilder(float size, glm::vec4 color) : sizes_{size}, colors_{color} {}

    void Text(std::string_view text)
    {
        for (char c : text) {
            if (c == '\n') {
                Break();
                continue;
            }
            // Text after a sprite or a break needs a new run even in the same style, or it would
            // be added to that run.
            if (runs_.empty() || !runs_.back().sprite.empty() || runs_.back().lineBreak || !SameStyle(runs_.back()))
                runs_.push_back(Styled());
            runs_.back().text += c;
        }
    }
    void Break()
    {
        RichTextRun run = Styled();
        run.lineBreak = true;
        runs_.push_back(run);
    }
    void Sprite(std::string_view name)
    {
        RichTextRun run = Styled();
        run.sprite = std::string(name);
        runs_.push_back(run);
    }
    // Applies a tag; false when it is not one (it is then shown as text).
    bool Tag(std::string_view tag)
    {
        if (tag == "br" || tag == "br/" || tag == "br /") return Break(), true;
        // Counters let bold nest: in <b><b>x</b>y</b> the y is still bold. A closing tag with
        // nothing open is swallowed and the count stays at 0.
        if (tag == "b" || tag == "/b") return bold_ += tag == "b" ? 1 : (bold_ > 0 ? -1 : 0), true;
        if (tag == "i" || tag == "/i") return italic_ += tag == "i" ? 1 : (italic_ > 0 ? -1 : 0), true;
        if (tag == "/color") return Pop(colors_), true;
        if (tag == "/size") return Pop(sizes_), true;
        if (tag.starts_with("color=")) {
            auto color = HtmlColor::Parse(Unquote(tag.substr(6)));
            if (!color) return false;
            colors_.push_back(*color);
            return true;
        }
        if (tag.starts_with("size=")) {
            std::string_view v = Unquote(tag.substr(5));
            bool percent = v.ends_with('%');
            float n = 0.0f;
            if (!ToFloat(percent ? v.substr(0, v.size() - 1) : v, n)) return false;
            // A percentage is taken of the base size, not of the enclosing tag: with base 20,
            // <size=50%> inside <size=40> gives 10.
            sizes_.push_back(percent ? sizes_.front() * n / 100.0f : n);
            return true;
        }
        if (tag.starts_with("sprite name=")) {
            std::string_view name = Unquote(tag.substr(12));
            if (name.empty()) return false;
            Sprite(name);
            return true;
        }
        return false;
    }
    std::vector<RichTextRun> Take() { return std::move(runs_); }

private:
    template <class V> static void Pop(std::vector<V>& stack)
    {
        if (stack.size() > 1) stack.pop_back();
    }
    RichTextRun Styled() const
    {
        RichTextRun run;
        run.color = colors_.back();
        run.size = sizes_.back();
        run.bold = bold_ > 0;
        run.italic = italic_ > 0;
        return run;
    }
    bool SameStyle(const RichTextRun& r) const
    {
        // Exact float comparison works because runs copy their values from these stacks. In
        // a<b></b>b the style is back to the same values, so both letters share one run.
        return r.color == colors_.back() && r.size == sizes_.back() && r.bold == (bold_ > 0) && r.italic == (italic_ > 0);
    }

    std::vector<float> sizes_;
    std::vector<glm::vec4> colors_;
    int bold_ = 0;
    int italic_ = 0;
    std::vector<RichTextRun> runs_;
};

// Walks the markup: each piece of shown text with the offset it starts at, and each tag the builder
// takes with the offset just after it.
template <class OnText, class OnTag> void Scan(std::string_view text, RunBuilder& out, OnText onText, OnTag onTag)
{
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            onText(text.substr(i), i);
            break;
        }
        // Text before a tag goes out before the tag is applied, so it keeps the old style. The
        // piece may be empty.
        onText(text.substr(i, open - i), i);
        std::size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) {
            onText(text.substr(open), open);
            break;
        }
        std::string_view tag = text.substr(open + 1, close - open - 1);
        i = close + 1;
        // Handled here and not in Tag, because the search for '<' must skip the content. Without
        // an end tag the rest of the text is shown as written.
        if (tag == "noparse") {
            std::size_t end = text.find(noparseEnd, i);
            onText(text.substr(i, end == std::string_view::npos ? std::string_view::npos : end - i), i);
            i = end == std::string_view::npos ? text.size() : end + noparseEnd.size();
        } else if (out.Tag(tag)) {
            onTag(tag, i);
        } else {
            onText(text.substr(open, close - open + 1), open);
        }
    }
}

// True for a byte that continues a UTF-8 character.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
} // namespace

std::vector<RichTextRun> RichText::Parse(std::string_view text, float baseSize, glm::vec4 baseColor)
{
    RunBuilder out(baseSize, baseColor);
    Scan(
        text, out, [&out](std::string_view piece, std::size_t) { out.Text(piece); }, [](std::string_view, std::size_t) {});
    return out.Take();
}

std::vector<std::size_t> RichText::RevealPoints(std::string_view text)
{
    std::vector<std::size_t> points{0};
    // The style values don't matter, as the runs of this builder are never read.
    RunBuilder styles(1.0f, glm::vec4(1.0f));
    const auto onText = [&points](std::string_view piece, std::size_t at) {
        // A cut is placed only after a character's last byte: a two-byte character at offset 0
        // adds 2, not 1.
        for (std::size_t k = 0; k < piece.size(); ++k)
            if (k + 1 == piece.size() || !IsContinuation(piece[k + 1])) points.push_back(at + k + 1);
    };
    const auto onTag = [&points](std::string_view tag, std::size_t end) {
        // A style tag that directly follows the last cut moves that cut past itself; the 2 counts
        // the brackets. For a<b>b the points 0, 1 become 0, 4, and the second letter adds 5. The
        // leading 0 never moves.
        if (tag.starts_with("sprite") || tag.starts_with("br")) points.push_back(end);
        else if (points.size() > 1 && points.back() == end - tag.size() - 2) points.back() = end;
    };
    Scan(text, styles, onText, onTag);
    return points;
}

std::string RichText::Strip(std::string_view text)
{
    std::string plain;
    for (const RichTextRun& run : Parse(text, 1.0f, glm::vec4(1.0f))) plain += run.lineBreak ? "\n" : run.text;
    return plain;
}

} // namespace engine
