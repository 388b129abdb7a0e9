/*
 * Checks how marked-up text is read. Strip gives the plain characters, Parse splits the text into
 * runs that each carry their own style, and HtmlColor turns colour words and hex codes into
 * vectors, with an empty result for a bad code. The last test puts the same markup through a Label
 * and measures the space it takes.
 */
#include "engine/ui/RichText.h"

#include "UiTest.h"
#include "engine/ui/HtmlColor.h"
#include "engine/ui/Label.h"

namespace {

using engine::RichText;

TEST(RichTextTest, StripShowsTheTextAsThePlayerReadsIt)
{
    struct Case {
        const char* written;
        const char* read;
    };
    // A sprite adds no characters, so the spaces on both sides of it stay and "Lp  500 " has two
    // in a row. An opening tag with a bad value, such as size -3, is kept as text, while its
    // closing tag is still dropped.
    const Case cases[] = {
        {"<b>Bold</b> and <i>italic</i>", "Bold and italic"},
        {"one<br>two<br/>three\nfour", "one\ntwo\nthree\nfour"},
        {"<color=#FF0000>red</color> <color=yellow>sun</color>", "red sun"},
        {"<size=48>big</size><size=150%>bigger</size>", "bigbigger"},
        {"Lp <sprite name=coin> 500 <sprite name=\"gem\">", "Lp  500 "},
        {"<noparse><b>as written</b></noparse>!", "<b>as written</b>!"},
        {"<unknown>kept</unknown>", "<unknown>kept</unknown>"},
        {"a < b and c > d", "a < b and c > d"},
        {"<color=#zz>bad colour</color>", "<color=#zz>bad colour"},
        {"<size=-3>no</size>", "<size=-3>no"},
        {"trailing <", "trailing <"},
        {"<noparse>unclosed <b>", "unclosed <b>"},
    };
    for (const Case& c : cases) EXPECT_EQ(RichText::Strip(c.written), c.read) << c.written;
}

TEST(RichTextTest, RunsCarryColourSizeStyleAndSprites)
{
    // The sprite ends the run of "b" and makes one of its own, hence four runs. 50% of the base
    // size 20 gives 10.
    auto runs = RichText::Parse("a<color=#00FF00><size=50%>b<sprite name=coin></size></color><b>c</b>", 20.0f, glm::vec4(1.0f));
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[0].size, 20.0f);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_EQ(runs[1].color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(runs[1].size, 10.0f);
    EXPECT_EQ(runs[2].sprite, "coin");
    EXPECT_EQ(runs[3].text, "c");
    EXPECT_TRUE(runs[3].bold);
    EXPECT_EQ(runs[3].color, glm::vec4(1.0f)) << "closing tags restore the style";
}

TEST(RichTextTest, HtmlColoursParse)
{
    EXPECT_EQ(engine::HtmlColor::Parse("#F00"), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(engine::HtmlColor::Parse("#00ff00"), glm::vec4(0, 1, 0, 1));
    // The last two of eight digits are the alpha: hex 80 is 128, so w is 128/255.
    auto halfRed = engine::HtmlColor::Parse("#FF000080");
    ASSERT_TRUE(halfRed);
    EXPECT_NEAR(halfRed->w, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(engine::HtmlColor::Parse("#0000"), glm::vec4(0, 0, 0, 0));
    EXPECT_EQ(engine::HtmlColor::Parse("White"), glm::vec4(1, 1, 1, 1));
    for (const char* bad : {"", "#", "#12345", "#zz", "FF0000", "reddish"}) EXPECT_FALSE(engine::HtmlColor::Parse(bad)) << bad;
}

class LabelTest : public UiTest {};

TEST_F(LabelTest, PreferredSizeCountsCharactersSpritesAndLines)
{
    auto* label = MakeRect("Text", MakeCanvas())->gameObject()->AddComponent<engine::Label>();
    label->SetFontSize(20.0f);
    EXPECT_EQ(label->preferredSize(), glm::vec2(0, 0));
    label->SetText("abcd");
    EXPECT_EQ(label->preferredSize(), glm::vec2(40, 24));
    label->SetText("ab<br>abcd");
    EXPECT_EQ(label->preferredSize(), glm::vec2(40, 48));
    label->SetText("<sprite name=coin>é<size=40>x</size>");
    EXPECT_EQ(label->preferredSize(), glm::vec2(20 + 10 + 20, 48));
    label->SetRichText(false);
    EXPECT_EQ(label->plainText(), "<sprite name=coin>é<size=40>x</size>");
}

} // namespace
