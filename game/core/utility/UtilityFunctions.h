#pragma once
#include "engine/core/Behaviour.h"

#include <string>

// Shortcuts that content binds to buttons and events: a sound, a feed line, a banner notice.
class UtilityFunctions : public engine::Behaviour {
public:
    // Plays the named sound effect.
    void PlaySFX(const std::string& soundName);
    // Adds a line with the localisation id to the obtained-item feed.
    void ShowLeftPopUp(const std::string& textID);
    // Shows the localisation id on the top banner for 3 seconds.
    void ShowTopPopUp(const std::string& textID);

    // Adds the type to the content registry.
    static void Register();
};
