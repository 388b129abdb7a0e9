#pragma once
#include "engine/ui/Sprite.h"
#include "game/ui/localisation/SubstituteText.h"
#include "game/ui/popups/PopUpPageType.h"

#include <string>
#include <vector>

// One page of a popup window.
struct PopUpWindowContent {
    // Adds the type to the content registry.
    static void Register();

    // Which layout panel the page shows.
    PopUpPageType pageType = PopUpPageType::TextOnly;
    // Localisation id of the page text.
    std::string contentStringID;
    // Substitutions for the page text.
    std::vector<SubstituteText> contentSubText;
    // Picture of the page.
    engine::Sprite image;

    PopUpWindowContent() = default;
    // A page of the given layout, text and picture.
    PopUpWindowContent(PopUpPageType type, std::string stringID, std::vector<SubstituteText> subText = {}, engine::Sprite picture = {})
        : pageType(type), contentStringID(std::move(stringID)), contentSubText(std::move(subText)), image(std::move(picture))
    {
    }
};
