#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Connection.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <string_view>

namespace engine {

// A one-line text the player types into: a left click focuses it while it is interactable, typed
// text (EventSystem::textEntered) goes to its end and a backspace (EventSystem::backspacePressed)
// removes the last character; its label shows the text, and its caret label shows a bar after the
// text while it is focused.
class InputField final : public Selectable, public PointerClickHandler {
public:
    // Adds the type to the content registry.
    static void Register();
    // Raised with the new text when it changes ("onValueChanged").
    EventList<std::string> onValueChanged;
    // Raised with the text when the field loses focus ("onEndEdit").
    EventList<std::string> onEndEdit;

    // The text.
    const std::string& text() const { return text_; }
    // Sets the text (cut to the character limit); raises onValueChanged when it changes.
    void SetText(std::string text);
    // Sets the text the same way without raising onValueChanged.
    void SetTextWithoutNotify(std::string text);
    // Most characters kept (0: no limit).
    int characterLimit() const { return characterLimit_; }
    // Sets the most characters kept.
    void SetCharacterLimit(int limit) { characterLimit_ = limit; }
    // The label that shows the text, or null.
    Label* textComponent() const { return textComponent_.get(); }
    // Sets the label that shows the text.
    void SetTextComponent(Label* label);
    // Sets the caret label: give it the text label's place, size and alignment, with rich text on.
    void SetCaret(Label* label);
    // True while typed text goes to the field.
    bool isFocused() const { return focused_; }
    // Focuses the field when it is interactable.
    void ActivateInputField();
    // Ends the focus and raises onEndEdit.
    void DeactivateInputField();
    // Appends typed UTF-8 text while focused.
    void Type(std::string_view typed);
    // Removes the last character (a whole UTF-8 sequence) while focused.
    void Backspace();
    void OnPointerClick(const PointerEventData& event) override;

protected:
    void OnCreate() override;
    // Runs when the field is enabled: it listens to typed text and backspaces.
    void OnEnable() override;
    // Runs when the field is disabled: the edit ends and it stops listening.
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    void ShowText();

    std::string text_;
    int characterLimit_ = 0;
    bool focused_ = false;
    Ref<Label> textComponent_;
    Ref<Label> caret_;
    Connection typed_;
    Connection backspaced_;
};

} // namespace engine
