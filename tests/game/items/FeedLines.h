#pragma once
#include "game/interface/PlayerNotices.h"

#include <string>
#include <vector>

// Keeps the label and the substitute text of every obtained-item feed line, as "label/substitute".
class FeedLines : public PlayerNotices {
public:
    void AddFeedLine(const std::string&, const std::string& labelID, const std::string& substitute, bool, NotifyIconType,
                     const engine::Sprite&) override
    {
        lines.push_back(labelID + "/" + substitute);
    }
    void AddBanner(const std::string&, const std::string&, bool, const engine::Sprite&, float) override {}
    // The lines posted, in order.
    std::vector<std::string> lines;
};
