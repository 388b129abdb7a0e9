/*
 * Holds the edited text and mirrors it in the text and caret labels. SetText, typing and backspace
 * all go through Set, which cuts, compares, stores, shows and then notifies. Typed input arrives
 * through event connections held from OnEnable to OnDisable, and it counts only while the field is
 * focused.
 */
#include "engine/ui/InputField.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/EventSystem.h"

namespace engine {

namespace {

// UTF-8 bytes after the first of a sequence have the form 10xxxxxx; skipping them counts code
// points instead of bytes.
bool Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The text cut after limit code points (0: whole).
std::string Limited(std::string text, int limit)
{
    if (limit <= 0) return text;
    int count = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (Continuation(text[at])) continue;
        // The cut falls on the first byte of the code point past the limit, so no sequence is
        // split: "aéb" at limit 2 keeps its first 3 bytes, "aé".
        if (count++ == limit) return text.substr(0, at);
    }
    return text;
}

// The text drawn fully transparent, so that a bar after it stands where the text ends.
std::string Hidden(const std::string& text)
{
    std::string escaped;
    // The caret label reads rich text, so a typed '<' is wrapped to keep it from starting a tag
    // and shifting the bar.
    for (char c : text) escaped += c == '<' ? std::string("<noparse><</noparse>") : std::string(1, c);
    return "<color=#00000000>" + escaped + "</color>";
}

} // namespace

void InputField::SetText(std::string text) { Set(std::move(text), true); }

void InputField::SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }

void InputField::Set(std::string text, bool notify)
{
    text = Limited(std::move(text), characterLimit_);
    // The comparison comes after the cut, so typing into a full field raises nothing.
    if (text == text_) return;
    text_ = std::move(text);
    ShowText();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetTextComponent(Label* label)
{
    textComponent_ = label;
    ShowText();
}

void InputField::SetCaret(Label* label)
{
    caret_ = label;
    ShowText();
}

void InputField::ActivateInputField()
{
    if (!IsInteractable()) return;
    focused_ = true;
    ShowText();
}

void InputField::DeactivateInputField()
{
    if (!focused_) return;
    // Cleared before onEndEdit is raised, so a handler that calls this method again returns at
    // once and the event is not raised twice.
    focused_ = false;
    ShowText();
    onEndEdit.Invoke(text_);
}

void InputField::Type(std::string_view typed)
{
    if (focused_) SetText(text_ + std::string(typed));
}

void InputField::Backspace()
{
    if (!focused_ || text_.empty()) return;
    // Steps back to the first byte of the last sequence: for "aé", end goes from 2 to 1 and "a"
    // remains.
    std::size_t end = text_.size() - 1;
    while (end > 0 && Continuation(text_[end])) --end;
    SetText(text_.substr(0, end));
}

void InputField::OnPointerClick(const PointerEventData& event)
{
    if (event.button == PointerButton::Left) ActivateInputField();
}

void InputField::OnCreate()
{
    Selectable::OnCreate();
    // Text filled in through the registered field has not passed Set, so the limit is applied
    // here, without a notification.
    text_ = Limited(text_, characterLimit_);
    ShowText();
}

void InputField::OnEnable()
{
    typed_ = EventSystem::textEntered().Connect(this, [this](const std::string& typed) { Type(typed); });
    backspaced_ = EventSystem::backspacePressed().Connect(this, [this] { Backspace(); });
}

void InputField::OnDisable()
{
    typed_.Disconnect();
    backspaced_.Disconnect();
    // Ends an edit still in progress, so a field disabled while focused still raises onEndEdit.
    DeactivateInputField();
}

void InputField::ShowText()
{
    if (textComponent_) textComponent_->SetText(text_);
    if (!caret_) return;
    caret_->SetText(focused_ ? Hidden(text_) + "|" : std::string());
}

void InputField::Register()
{
    auto type = TypeRegistry::Component<InputField>("InputField")
                    .Field("text", &InputField::text_)
                    .Field("characterLimit", &InputField::characterLimit_)
                    .Field("textComponent", &InputField::textComponent_)
                    .Field("caret", &InputField::caret_)
                    .Field("onValueChanged", &InputField::onValueChanged)
                    .Field("onEndEdit", &InputField::onEndEdit)
                    .Method("SetText", &InputField::SetText)
                    .Method("ActivateInputField", &InputField::ActivateInputField)
                    .Method("DeactivateInputField", &InputField::DeactivateInputField);
    Describe(type);
}

} // namespace engine
