/*
 * Checks two components that only pass calls on: UtilityFunctions turns popup calls into player
 * notices, and TimelineSignalScript turns timeline callbacks into the timelineFinished signal.
 * Fakes record what arrives, and the tests compare the whole record, so an extra call fails as
 * well as a missing one. Each component is also called once before anyone listens, and that call
 * must leave no trace.
 */
#include "game/core/utility/UtilityFunctions.h"

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "game/core/utility/TimelineSignalScript.h"
#include "game/interface/GameSignals.h"
#include "game/interface/PlayerNotices.h"

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Keeps each notice as one line, its arguments split by bars; the sprite is not recorded.
class FakeNotices : public PlayerNotices {
public:
    std::vector<std::string> calls;
    void AddFeedLine(const std::string& text, const std::string& labelID, const std::string& substitute, bool useTextID,
                     NotifyIconType iconType, const engine::Sprite&) override
    {
        calls.push_back("feed " + text + "|" + labelID + "|" + substitute + "|" + std::to_string(useTextID) + "|" +
                        std::to_string(static_cast<int>(iconType)));
    }
    void AddBanner(const std::string& textID, const std::string& subtextID, bool useTextID, const engine::Sprite&, float duration) override
    {
        calls.push_back("banner " + textID + "|" + subtextID + "|" + std::to_string(useTextID) + "|" + std::to_string(duration));
    }
};

// Once listening, notes the finished timelines reported.
struct FakeStory {
    // The callback holds the address of this object, so it must be disconnected before the object
    // goes.
    ~FakeStory() { timelines.Disconnect(); }
    void Listen()
    {
        timelines = GameSignals::timelineFinished.Connect([this](int chapter, int step) { finished.emplace_back(chapter, step); });
    }
    std::vector<std::pair<int, int>> finished;
    engine::Connection timelines;
};

class UtilityFunctionsTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Loop::Shutdown(); }
};

TEST_F(UtilityFunctionsTest, NoticeShortcutsSendLocalisedLines)
{
    auto* utility = engine::GameObject::Create("Utility")->AddComponent<UtilityFunctions>();
    utility->ShowLeftPopUp("popup-no-money"); // no UI: nothing happens
    FakeNotices notices;
    // Declared after the fake, so it is destroyed first and the registration never outlives what
    // it points to.
    Registration<PlayerNotices>::Handle noticesJoin(&notices);
    utility->ShowLeftPopUp("popup-inventory-full");
    utility->ShowTopPopUp("popup-no-money");
    // The 1 is useTextID, the 4 is the icon type as a number, and std::to_string writes the 3 s
    // duration with six decimals.
    EXPECT_EQ(notices.calls, (std::vector<std::string>{"feed popup-inventory-full|||1|4", "banner popup-no-money||1|3.000000"}));
}

TEST_F(UtilityFunctionsTest, TimelineSignalsReachTheirChapterAndStep)
{
    auto* signals = engine::GameObject::Create("Signals")->AddComponent<TimelineSignalScript>();
    signals->TimelineCh0Q10Finished(); // no story: nothing happens
    FakeStory story;
    story.Listen();
    signals->TimelineCh0Q10Finished();
    signals->TimelineCh1Q33Finished();
    signals->TimelineCh1Q39Finished();
    EXPECT_EQ(story.finished, (std::vector<std::pair<int, int>>{{0, 10}, {1, 33}, {1, 39}}));
}

} // namespace
