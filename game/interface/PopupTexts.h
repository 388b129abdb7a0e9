#pragma once
#include <string>

// Short popup texts sent up from the layers beneath the UI. The UI implements it and registers it.
class PopupTexts {
public:
    virtual ~PopupTexts() = default;

    // Shows the text of a localisation id in the language in use for duration seconds, in the default colour.
    virtual void PopUpTextLanguage(const std::string& textID, float duration) = 0;

    // Makes the implementation the one in use (null: none).
    static void Register(PopupTexts* popups);
    // The implementation in use, or null when no UI registered one.
    static PopupTexts* Registered();
};
