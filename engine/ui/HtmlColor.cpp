/*
 * Turns colour text into floats in 0..1. Names from a table and hex digits both become one number
 * in 0xRRGGBBAA order, which FromRgba splits into channels.
 */
#include "engine/ui/HtmlColor.h"

#include <array>
#include <cctype>
#include <string>
#include <utility>

namespace engine {

namespace {
// Gives -1 for a character that is no hex digit, which makes Parse fail. The cast to unsigned char
// matters because tolower is undefined for negative values other than EOF.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Parse lowers the text before comparing, so a name with a capital here would never match.
constexpr std::array<std::pair<std::string_view, unsigned>, 22> names{{
    {"red", 0xFF0000FF},    {"cyan", 0x00FFFFFF},   {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF}, {"lightblue", 0xADD8E6FF},
    {"purple", 0x800080FF}, {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},   {"fuchsia", 0xFF00FFFF},  {"magenta", 0xFF00FFFF},
    {"white", 0xFFFFFFFF},  {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},   {"gray", 0x808080FF},     {"black", 0x000000FF},
    {"orange", 0xFFA500FF}, {"brown", 0xA52A2AFF},  {"maroon", 0x800000FF}, {"green", 0x008000FF},    {"olive", 0x808000FF},
    {"navy", 0x000080FF},   {"teal", 0x008080FF},
}};

glm::vec4 FromRgba(unsigned v)
{
    return {static_cast<float>((v >> 24) & 0xFF) / 255.0f, static_cast<float>((v >> 16) & 0xFF) / 255.0f,
            static_cast<float>((v >> 8) & 0xFF) / 255.0f, static_cast<float>(v & 0xFF) / 255.0f};
}
} // namespace

std::optional<glm::vec4> HtmlColor::Parse(std::string_view text)
{
    if (text.empty()) return std::nullopt;
    if (text[0] != '#') {
        std::string lower;
        for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& [name, value] : names)
            if (name == lower) return FromRgba(value);
        return std::nullopt;
    }
    std::string_view hex = text.substr(1);
    // At most eight digits pass, so the value fits in 32 bits.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    const bool shortForm = hex.size() <= 4;
    unsigned value = 0;
    for (char c : hex) {
        int d = HexDigit(c);
        if (d < 0) return std::nullopt;
        value = (value << 4) | static_cast<unsigned>(d);
        // Short forms double each digit: #f80 becomes 0xFF8800, and the opaque alpha added below
        // makes it 0xFF8800FF.
        if (shortForm) value = (value << 4) | static_cast<unsigned>(d);
    }
    // Without alpha digits the colour is opaque.
    if (hex.size() == 3 || hex.size() == 6) value = (value << 8) | 0xFF;
    return FromRgba(value);
}

} // namespace engine
