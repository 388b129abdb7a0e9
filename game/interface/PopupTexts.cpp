/*
 * Holds one unowned pointer that the latest Register call sets or, with null, clears.
 */
#include "game/interface/PopupTexts.h"

namespace {
PopupTexts* registered = nullptr;
} // namespace

void PopupTexts::Register(PopupTexts* popups) { registered = popups; }

PopupTexts* PopupTexts::Registered() { return registered; }
