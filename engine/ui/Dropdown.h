#pragma once
#include "engine/content/EventList.h"
#include "engine/core/Ref.h"
#include "engine/ui/DropdownOption.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/Selectable.h"

#include <string>
#include <vector>

namespace engine {

// A choice among options. A click opens the list: under the root canvas a full-screen blocker (a
// click on it closes the list) and above it "Dropdown List" with one button per option named
// "Item <index>: <text>", drawn as the dropdown is (its picture, and its caption's text style in
// a child "Text"); pressing one selects it and closes the list.
class Dropdown final : public Selectable, public PointerClickHandler {
public:
    // Adds the type to the content registry.
    static void Register();
    // Raised with the new index when the choice changes ("onValueChanged").
    EventList<int> onValueChanged;

    // The chosen index (0 with no options).
    int value() const { return value_; }
    // Chooses an index (clamped to the options); raises onValueChanged only when it changes.
    void SetValue(int index);
    // Chooses an index the same way without raising onValueChanged.
    void SetValueWithoutNotify(int index);
    // The options.
    const std::vector<DropdownOption>& options() const { return options_; }
    // Appends options with these texts.
    void AddOptions(const std::vector<std::string>& texts);
    // Appends options.
    void AddOptions(const std::vector<DropdownOption>& options);
    // Removes every option.
    void ClearOptions();
    // Writes the chosen option into the caption label and image.
    void RefreshShownValue();
    // Opens the list (when interactable and closed).
    void Show();
    // Closes the list.
    void Hide();
    // True while the list is open.
    bool isExpanded() const { return static_cast<bool>(list_); }
    void OnPointerClick(const PointerEventData& event) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    // A row's colour when the dropdown has no picture of its own.
    static constexpr glm::vec4 kRowColor{0.2f, 0.22f, 0.27f, 1.0f};
    // Space between a row's edges and its text, in canvas units.
    static constexpr float kTextInset = 8.0f;

    // Gives a row of the list the dropdown's own picture and colour.
    void StyleRow(Image* row) const;
    // Writes an option into a row's text in the caption's colour, size and alignment.
    void StyleText(Label* text, const std::string& option) const;
    void Set(int index, bool notify);
    void Choose(int index);

    std::vector<DropdownOption> options_;
    int value_ = 0;
    Ref<Label> captionText_;
    Ref<Image> captionImage_;
    Ref<GameObject> list_;
    Ref<GameObject> blocker_;
};

} // namespace engine
