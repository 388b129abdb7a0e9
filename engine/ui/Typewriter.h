#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Types a rich text out one character at a time (see RichText::RevealPoints): tags are never typed,
// a sprite is one character. The caller gives it the time that passes and shows what it reveals.
class Typewriter {
public:
    // Seconds between two characters by default.
    static constexpr float kDefaultInterval = 0.01f;

    // Types at one character per interval (seconds), at most one per update.
    explicit Typewriter(float interval = kDefaultInterval);

    // Begins typing the text; nothing of it is shown yet.
    void Start(std::string text);
    // Adds the seconds; once an interval has gathered, reveals one more character. True when it revealed one.
    bool Update(float seconds);
    // Reveals the whole text at once.
    void Finish();
    // True once the whole text is shown (also before the first Start).
    bool IsComplete() const { return shown_ + 1 >= points_.size(); }
    // The part of the text shown now: the whole text once complete.
    std::string_view Shown() const;
    // The whole text being typed.
    const std::string& text() const { return text_; }
    // How many characters the text has.
    std::size_t characterCount() const { return points_.size() - 1; }
    // How many characters are shown.
    std::size_t shownCount() const { return shown_; }

private:
    float interval_;
    float gathered_ = 0.0f;
    std::string text_;
    std::vector<std::size_t> points_{0};
    std::size_t shown_ = 0;
};

} // namespace engine
