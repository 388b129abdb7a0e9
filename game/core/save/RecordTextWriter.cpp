/*
 * Appends each value's JSON form to one shared text, which Take hands over at the end. The writer
 * tracks no nesting, so the caller must supply commas, colons and brackets through Raw in the
 * right order. Strings are copied in runs of plain bytes, and only the byte that ends a run is
 * escaped, checked as UTF-8 or replaced.
 */
#include "game/core/save/RecordTextWriter.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>

namespace {

// Length of the well-formed UTF-8 sequence that starts at `at`, or 0 when there is none.
std::size_t Utf8SequenceLength(std::string_view s, std::size_t at)
{
    // Reading past the end gives 0, which fails the range tests below, so a sequence cut off by
    // the end of the text returns 0.
    const auto byte = [&](std::size_t i) { return i < s.size() ? static_cast<unsigned char>(s[i]) : 0u; };
    const unsigned lead = byte(at);
    std::size_t length = 0;
    unsigned low = 0x80;
    unsigned high = 0xBF;
    // C0 and C1 are left out because they could only start overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // The second byte has a narrower range after some leads: E0 would allow overlong forms,
        // and ED followed by A0 or more would encode a surrogate.
        low = lead == 0xE0 ? 0xA0 : low;
        high = lead == 0xED ? 0x9F : high;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        low = lead == 0xF0 ? 0x90 : low;
        // F4 followed by more than 8F would pass U+10FFFF, the last code point.
        high = lead == 0xF4 ? 0x8F : high;
    } else {
        return 0;
    }
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    }
    return length;
}

// True for a byte that is copied as it is.
bool IsPlain(unsigned char c) { return c >= 0x20 && c < 0x80 && c != '"' && c != '\\'; }

} // namespace

void RecordTextWriter::Value(bool value) { text_ += value ? "true" : "false"; }

void RecordTextWriter::Value(int value)
{
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    text_.append(digits.data(), end);
}

void RecordTextWriter::Value(float value)
{
    if (!std::isfinite(value)) {
        text_ += "null";
        return;
    }
    std::array<char, 32> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    const std::string_view number(digits.data(), static_cast<std::size_t>(end - digits.data()));
    text_ += number;
    // Without a fraction or exponent the number would read back as an integer and lose a negative zero.
    if (number.find_first_of(".e") == std::string_view::npos) text_ += ".0";
}

void RecordTextWriter::Value(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    text_ += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t run = i;
        while (run < text.size() && IsPlain(static_cast<unsigned char>(text[run]))) ++run;
        text_.append(text, i, run - i);
        i = run;
        if (i == text.size()) break;
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x80) {
            const std::size_t length = Utf8SequenceLength(text, i);
            text_ += length == 0 ? std::string_view("\xEF\xBF\xBD") : text.substr(i, length);
            // A bad byte is skipped alone, so the bytes after it get their own test: E2 28 becomes
            // U+FFFD and then "(".
            i += length == 0 ? 1 : length;
            continue;
        }
        text_ += '\\';
        switch (c) {
        case '"': text_ += '"'; break;
        case '\\': text_ += '\\'; break;
        case '\b': text_ += 'b'; break;
        case '\f': text_ += 'f'; break;
        case '\n': text_ += 'n'; break;
        case '\r': text_ += 'r'; break;
        case '\t': text_ += 't'; break;
        default:
            text_ += "u00";
            text_ += kHex[c >> 4];
            text_ += kHex[c & 0xF];
        }
        ++i;
    }
    text_ += '"';
}
