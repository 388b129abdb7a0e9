#pragma once
#include "game/interface/Registration.h"

#include <string>

// Short popup texts sent up from the layers beneath the UI. The UI implements it and registers while it lives.
class PopupTexts : public Registration<PopupTexts> {
public:
    virtual ~PopupTexts() = default;

    // Shows the text of a localisation id in the language in use for duration seconds, in the default colour.
    virtual void PopUpTextLanguage(const std::string& textID, float duration) = 0;
};
