#pragma once
#include "engine/ui/Sprite.h"
#include "game/ui/localisation/SubstituteText.h"

#include <string>
#include <vector>

// One notice of the top banner.
struct NotifyData {
    // The main line (an id when useTextID); also the notice's identity in the queue.
    std::string textID;
    // The second line; empty for a one-line notice.
    std::string SubtextID;
    // True: both lines are localisation ids; false: both are shown as written.
    bool useTextID = true;
    // Icon at the left; empty for the banner's default.
    engine::Sprite icon;
    // Seconds of unscaled time the notice stays, counted from the start of its slide-in.
    float duration = 3.0f;
    // Placeholders filled in both localised lines.
    std::vector<SubstituteText> substituteText;
};
