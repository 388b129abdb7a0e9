#pragma once
#include <string>

// A placeholder of a localised text and the text put in its place.
struct SubstituteText {
    // Adds the type to the content registry.
    static void Register();
    // Placeholder of the player's name in dialogue lines; its text is shown without markup.
    static constexpr const char* kPlayerName = "{{playerName}}";

    SubstituteText() = default;
    // Replaces key (matched exactly) with actual.
    SubstituteText(std::string key, std::string actual) : KeyText(std::move(key)), ActualText(std::move(actual)) {}

    // The placeholder to find.
    std::string KeyText;
    // The text put in its place.
    std::string ActualText;
};
