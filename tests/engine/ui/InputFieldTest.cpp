/*
 * Drives an input field both directly and through the static text calls of the event system, and
 * checks that its text changes while it has focus and stays as it was otherwise. Focus comes from
 * activation or a click and goes with deactivation or hiding. One label mirrors the text and
 * another draws the caret, so the checks compare those labels with the field.
 */
#include "engine/ui/InputField.h"

#include "UiTest.h"
#include "engine/ui/EventSystem.h"

namespace {

using InputFieldTest = UiTest;

TEST_F(InputFieldTest, TypingGoesToAFocusedFieldWithinItsLimit)
{
    auto* field = engine::GameObject::Create("Field")->AddComponent<engine::InputField>();
    auto* shown = engine::GameObject::Create("Text")->AddComponent<engine::Label>();
    field->SetTextComponent(shown);
    std::vector<std::string> changes;
    std::vector<std::string> ends;
    field->onValueChanged.AddListener([&](std::string text) { changes.push_back(text); });
    field->onEndEdit.AddListener([&](std::string text) { ends.push_back(text); });

    field->Type("lost");
    EXPECT_EQ(field->text(), "") << "not focused";
    field->SetInteractable(false);
    field->ActivateInputField();
    EXPECT_FALSE(field->isFocused());
    field->SetInteractable(true);
    field->ActivateInputField();
    // The limit counts characters, not bytes: "QU" makes two and "ét" four, so one place is left
    // and "xyz" is cut to "x".
    field->SetCharacterLimit(5);
    field->Type("QU");
    field->Type("\xC3\xA9t"); // "ét"
    field->Type("xyz");
    EXPECT_EQ(field->text(), "QU\xC3\xA9tx") << "five characters, the two-byte one counted once";
    field->Backspace();
    field->Backspace();
    EXPECT_EQ(field->text(), "QU\xC3\xA9") << "a backspace removes a whole character";
    EXPECT_EQ(shown->text(), field->text());
    field->DeactivateInputField();
    field->Type("!");
    EXPECT_EQ(field->text(), "QU\xC3\xA9");
    // Three accepted inputs and two backspaces give five entries. The cut input reports once, with
    // its final text, and the ignored "lost" and "!" report nothing.
    EXPECT_EQ(changes, (std::vector<std::string>{"QU", "QU\xC3\xA9t", "QU\xC3\xA9tx", "QU\xC3\xA9t", "QU\xC3\xA9"}));
    EXPECT_EQ(ends, (std::vector<std::string>{"QU\xC3\xA9"}));
}

TEST_F(InputFieldTest, AClickFocusesTheField)
{
    engine::Canvas* canvas = MakeCanvas();
    engine::RectTransform* rect = MakeRect("Field", canvas, {0, 0}, {200, 50});
    rect->gameObject()->AddComponent<engine::Image>();
    auto* field = rect->gameObject()->AddComponent<engine::InputField>();
    engine::PointerEventData click;
    click.button = engine::PointerButton::Left;
    // The click is handed straight to the handler, so focus here does not depend on a raycast
    // finding the field.
    field->OnPointerClick(click);
    EXPECT_TRUE(field->isFocused());
    rect->gameObject()->SetActive(false);
    EXPECT_FALSE(field->isFocused()) << "hiding the field ends the edit";
}

TEST_F(InputFieldTest, TypedTextAndBackspacesReachOnlyTheFocusedFieldBehindACaret)
{
    auto* field = engine::GameObject::Create("Field")->AddComponent<engine::InputField>();
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::InputField>();
    auto* caret = engine::GameObject::Create("Caret")->AddComponent<engine::Label>();
    field->SetCaret(caret);
    engine::EventSystem::TextInput("lost");
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(caret->text(), "") << "no caret while not focused";

    field->ActivateInputField();
    engine::EventSystem::TextInput("a");
    engine::EventSystem::TextInput("<b>");
    // Takes the ">" off again and leaves "a<b", an unclosed tag that the caret label must still
    // show as plain characters.
    engine::EventSystem::Backspace();
    EXPECT_EQ(field->text(), "a<b");
    EXPECT_EQ(other->text(), "") << "a field not focused keeps its text";
    EXPECT_EQ(caret->plainText(), "a<b|") << "the caret stands behind the text as typed, markup and all";
    const auto runs = caret->runs();
    // Stops the test on an empty list, where back() would be undefined.
    ASSERT_FALSE(runs.empty());
    EXPECT_EQ(runs.back().text, "|");
    EXPECT_GT(runs.back().color.w, 0.0f);
    for (std::size_t i = 0; i + 1 < runs.size(); ++i) EXPECT_EQ(runs[i].color.w, 0.0f) << "the text under the caret is not drawn twice";

    // "x" arrives while the field is hidden and "y" after it is shown again. Neither lands, since
    // showing the field does not give the focus back.
    field->gameObject()->SetActive(false);
    engine::EventSystem::TextInput("x");
    field->gameObject()->SetActive(true);
    engine::EventSystem::TextInput("y");
    EXPECT_EQ(field->text(), "a<b") << "hiding the field ended the edit";
    EXPECT_EQ(caret->text(), "");
}

} // namespace
