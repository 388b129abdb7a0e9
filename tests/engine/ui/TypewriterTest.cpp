/*
 * Checks that a text appears one readable character at a time while its tags stay whole. Start
 * sets the text with nothing shown, Update adds time and reports whether a character appeared, and
 * Finish jumps to the end. Typed runs a text through all its stages so that they can be compared
 * with a table.
 */
#include "engine/ui/Typewriter.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using engine::Typewriter;

// Every text shown from the start to the end, one update of a whole interval at a time.
std::vector<std::string> Typed(const std::string& text)
{
    Typewriter typewriter(1.0f);
    typewriter.Start(text);
    // The first entry is the state before any update, so "Hi" gives three entries and an empty
    // text gives one.
    std::vector<std::string> shown{std::string(typewriter.Shown())};
    while (typewriter.Update(1.0f)) shown.emplace_back(typewriter.Shown());
    EXPECT_TRUE(typewriter.IsComplete()) << text;
    return shown;
}

TEST(TypewriterTest, TypesEachCharacterAsReadAndNeverHalfATag)
{
    struct Case {
        std::string text;
        std::vector<std::string> shown;
    };
    // An opening tag appears with the character after it and a closing tag with the one before it,
    // so "<b>x</b>" takes a single step. A sprite or a line break counts as one character, and the
    // two bytes of é come together.
    const Case cases[] = {
        {"Hi", {"", "H", "Hi"}},
        {"", {""}},
        {"a<color=red>b</color>c", {"", "a<color=red>", "a<color=red>b</color>", "a<color=red>b</color>c"}},
        {"<b>x</b>", {"", "<b>x</b>"}},
        {"Lp <sprite name=coin>!", {"", "L", "Lp", "Lp ", "Lp <sprite name=coin>", "Lp <sprite name=coin>!"}},
        {"1<br>2\n3", {"", "1", "1<br>", "1<br>2", "1<br>2\n", "1<br>2\n3"}},
        {"a < b", {"", "a", "a ", "a <", "a < ", "a < b"}},
        {"<x>", {"", "<", "<x", "<x>"}},
        {"<noparse><</noparse>!", {"", "<noparse><", "<noparse><</noparse>!"}},
        {"\xC3\xA9!", {"", "\xC3\xA9", "\xC3\xA9!"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Typed(c.text), c.shown) << c.text;
}

TEST(TypewriterTest, RevealsOneCharacterPerIntervalAndAtMostOnePerUpdate)
{
    Typewriter typewriter(0.5f);
    typewriter.Start("abc");
    EXPECT_FALSE(typewriter.Update(0.25f));
    EXPECT_EQ(typewriter.Shown(), "");
    // Two updates of 0.25 add up to the interval of 0.5.
    EXPECT_TRUE(typewriter.Update(0.25f));
    EXPECT_EQ(typewriter.Shown(), "a");
    // Ten seconds would cover twenty intervals, yet a single character is added.
    EXPECT_TRUE(typewriter.Update(10.0f)) << "a long frame";
    EXPECT_EQ(typewriter.Shown(), "ab");
    EXPECT_FALSE(typewriter.IsComplete());
    EXPECT_EQ(typewriter.shownCount(), 2u);
    EXPECT_EQ(typewriter.characterCount(), 3u);
}

TEST(TypewriterTest, FinishShowsTheWholeTextAndStartBeginsAgain)
{
    Typewriter typewriter;
    typewriter.Start("<b>done</b> now");
    typewriter.Finish();
    EXPECT_TRUE(typewriter.IsComplete());
    EXPECT_EQ(typewriter.Shown(), "<b>done</b> now");
    // After Finish nothing is left to reveal, so Update returns false.
    EXPECT_FALSE(typewriter.Update(1.0f));
    typewriter.Start("next");
    EXPECT_FALSE(typewriter.IsComplete());
    EXPECT_EQ(typewriter.Shown(), "");
}

} // namespace
