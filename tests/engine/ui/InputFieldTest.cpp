#include "engine/ui/InputField.h"

#include "UiTest.h"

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
    field->OnPointerClick(click);
    EXPECT_TRUE(field->isFocused());
    rect->gameObject()->SetActive(false);
    EXPECT_FALSE(field->isFocused()) << "hiding the field ends the edit";
}

} // namespace
