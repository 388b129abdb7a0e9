#pragma once
#include "game/ui/popups/PopUpWindowContent.h"
#include "game/ui/popups/PopUpWindowType.h"

#include <vector>

// The pages of one popup window for PCs and for phones.
struct PopUpWindowContentPerPlatform {
    // Adds the type to the content registry.
    static void Register();

    // OK stays disabled until every page was seen.
    bool allPagesNeedToBeSeenToClose = false;
    // Pages for PCs.
    std::vector<PopUpWindowContent> pcPopUpContent;
    // Pages for phones.
    std::vector<PopUpWindowContent> mobilePopUpContent;

    // The pages of the platform the game runs on (the PC pages).
    const std::vector<PopUpWindowContent>& PopUpContent() const { return pcPopUpContent; }
};
