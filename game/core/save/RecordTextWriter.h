#pragma once
#include <string>
#include <string_view>
#include <utility>

// Appends compact JSON values to a text. Floats are written with the fewest digits that read back the same float.
class RecordTextWriter {
public:
    // Appends punctuation or other text that needs no escaping.
    void Raw(std::string_view text) { text_ += text; }
    // Appends true or false.
    void Value(bool value);
    // Appends an integer.
    void Value(int value);
    // Appends a number with a fraction or an exponent; null when the value is not finite.
    void Value(float value);
    // Appends a quoted, escaped string; bytes that are not valid UTF-8 become U+FFFD.
    void Value(std::string_view text);
    // A string literal would otherwise pick the bool overload.
    void Value(const char*) = delete;
    // Hands over the text written so far.
    std::string Take() { return std::move(text_); }

private:
    std::string text_;
};
