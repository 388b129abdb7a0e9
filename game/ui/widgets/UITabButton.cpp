/*
 * Applies one of two colour sets to a tab's icon and text and then tells the listeners. No
 * selected state is stored, so a repeated call raises its event again, and the caller must
 * unselect the previous tab.
 */
#include "game/ui/widgets/UITabButton.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void UITabButton::Register()
{
    engine::TypeRegistry::Component<UITabButton>("UITabButton")
        .Field("icon", &UITabButton::icon)
        .Field("text", &UITabButton::text)
        .Field("tabSelectedColor", &UITabButton::tabSelectedColor)
        .Field("tabUnselectedColor", &UITabButton::tabUnselectedColor)
        .Field("textSelectedColor", &UITabButton::textSelectedColor)
        .Field("textUnselectedColor", &UITabButton::textUnselectedColor)
        .Field("onTabSelected", &UITabButton::onTabSelected)
        .Field("onTabUnselected", &UITabButton::onTabUnselected)
        .Method("TabSelected", &UITabButton::TabSelected)
        .Method("TabUnSelected", &UITabButton::TabUnSelected);
}

void UITabButton::TabSelected()
{
    // Colours come before the event, so a listener finds the new look in place and can still
    // change it.
    if (icon) icon->SetColor(tabSelectedColor);
    if (text) text->SetColor(textSelectedColor);
    onTabSelected.Invoke();
}

void UITabButton::TabUnSelected()
{
    if (icon) icon->SetColor(tabUnselectedColor);
    if (text) text->SetColor(textUnselectedColor);
    onTabUnselected.Invoke();
}

engine::Button* UITabButton::Button()
{
    // The flag, not the reference, marks the lookup as done, so a missing button is remembered too
    // and one added later is not found.
    if (!buttonLookedUp_) {
        cachedButton = gameObject()->GetComponent<engine::Button>();
        buttonLookedUp_ = true;
    }
    return cachedButton.get();
}
