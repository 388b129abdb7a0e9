/*
 * Reveals a text step by step: Update moves an index through the reveal points, and Shown cuts the
 * text there.
 */
#include "engine/ui/Typewriter.h"

#include "engine/ui/RichText.h"

namespace engine {

Typewriter::Typewriter(float interval) : interval_(interval) {}

void Typewriter::Start(std::string text)
{
    text_ = std::move(text);
    points_ = RichText::RevealPoints(text_);
    shown_ = 0;
    gathered_ = 0.0f;
}

bool Typewriter::Update(float seconds)
{
    if (IsComplete()) return false;
    gathered_ += seconds;
    if (gathered_ < interval_) return false;
    // Surplus time is dropped: 0.05 seconds at an interval of 0.01 reveals one character, not
    // five.
    gathered_ = 0.0f;
    ++shown_;
    return true;
}

void Typewriter::Finish() { shown_ = points_.size() - 1; }

std::string_view Typewriter::Shown() const
{
    if (IsComplete()) return text_;
    return std::string_view(text_).substr(0, points_[shown_]);
}

} // namespace engine
