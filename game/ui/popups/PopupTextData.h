#pragma once
#include "engine/ui/Sprite.h"
#include "game/ui/localisation/SubstituteText.h"

#include <string>
#include <vector>

#include <glm/vec4.hpp>

// One popup-text request: the text's id and how the popup shows it.
struct PopupTextData {
    // Localisation id of the text.
    std::string stringID;
    // Placeholders filled in the looked-up text.
    std::vector<SubstituteText> listSubtituteText;
    // Text colour; alpha 0 means the popup's default colour.
    glm::vec4 textColor{0.0f};
    // Icon beside the text; none hides the icon area.
    engine::Sprite iconSprite;
    // Seconds the popup stays; 0 or less means the popup's default.
    float durationHold = -1.0f;
    // Background; none means the popup's default.
    engine::Sprite backgroundSprite;
    // Sound played when the popup enters; empty means the popup's default.
    std::string sfxPopup;

    // A request for the text alone.
    explicit PopupTextData(std::string id) : stringID(std::move(id)) {}
    // A request with substitutions.
    PopupTextData(std::string id, std::vector<SubstituteText> subs) : stringID(std::move(id)), listSubtituteText(std::move(subs)) {}
    // A request with a colour.
    PopupTextData(std::string id, glm::vec4 color) : stringID(std::move(id)), textColor(color) {}
    // A request with an icon.
    PopupTextData(std::string id, engine::Sprite icon) : stringID(std::move(id)), iconSprite(std::move(icon)) {}
    // A request with an icon and a hold time.
    PopupTextData(std::string id, engine::Sprite icon, float hold)
        : stringID(std::move(id)), iconSprite(std::move(icon)), durationHold(hold)
    {
    }
    // A request with a colour and an icon.
    PopupTextData(std::string id, glm::vec4 color, engine::Sprite icon)
        : stringID(std::move(id)), textColor(color), iconSprite(std::move(icon))
    {
    }
    // A request with a colour, an icon and a hold time.
    PopupTextData(std::string id, glm::vec4 color, engine::Sprite icon, float hold)
        : stringID(std::move(id)), textColor(color), iconSprite(std::move(icon)), durationHold(hold)
    {
    }
    // A request with a colour, an icon, a background, a hold time, a sound and substitutions.
    PopupTextData(std::string id, glm::vec4 color, engine::Sprite icon, engine::Sprite background, float hold, std::string sound = {},
                  std::vector<SubstituteText> subs = {})
        : stringID(std::move(id)), listSubtituteText(std::move(subs)), textColor(color), iconSprite(std::move(icon)), durationHold(hold),
          backgroundSprite(std::move(background)), sfxPopup(std::move(sound))
    {
    }
};
