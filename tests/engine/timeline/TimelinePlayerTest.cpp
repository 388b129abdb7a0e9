/*
 * Plays a two-second timeline built from inline JSON and checks what its tracks have done to the
 * scene at chosen moments. SetUp creates the eye camera and the director, instantiates the
 * template and counts end signals in the fixture. The tests then step the engine loop in 0.1 s
 * frames through PlayTo and read the scene objects between the steps. One test plays to the end,
 * the other stops inside the camera shot, where the view must return but no signal may come.
 */
#include "engine/timeline/TimelinePlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraDirector.h"
#include "engine/render/VirtualCamera.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

constexpr float kStep = 0.1f;

// A 2 s timeline read from content: "Monster" shows from 1 s to 3 s, "Mover" goes from the origin to
// (2, 0, 0) turning to 90 degrees, the view is on "Shot" from 0.5 s to 1.5 s, "Roar" sounds at 1 s,
// and the end signal is counted. The view belongs to an eye camera with its director.
class TimelinePlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Content::SetRoot(QUORVIX_CONTENT_DIR);
        engine::GameObject* eye = engine::GameObject::Create("Eye");
        eye->SetTag("MainCamera");
        eye->AddComponent<engine::Camera>();
        director = engine::GameObject::Create("Director")->AddComponent<engine::CameraDirector>();
        engine::Template tpl("Tests/Timeline", "Timeline.json", nlohmann::json::parse(kTimeline));
        std::vector<std::string> errors;
        root = tpl.Instantiate(nullptr, errors);
        // The streamed message is evaluated only when the assertion fails, so front() is not
        // called on an empty vector.
        ASSERT_TRUE(errors.empty()) << errors.front();
        player = root->GetComponent<engine::TimelinePlayer>();
        player->signalAtEnd.AddListener([this] { ++signals; });
    }
    void TearDown() override { engine::Loop::Shutdown(); }

    engine::GameObject* Child(const std::string& name) const { return root->transform()->Find(name)->gameObject(); }
    // Runs frames until the timeline has played to the time.
    void PlayTo(float time) const
    {
        // The 1e-4 tolerance keeps the rounding of summed 0.1 s steps from costing an extra frame.
        // The loop also ends when the player stops, so a time past the duration means "play to the
        // end", and the limit of 100 frames (10 s) keeps a stuck timeline from hanging the test.
        for (int i = 0; i < 100 && player->time() < time - 1e-4f && player->playing(); ++i) engine::Loop::RunFrames(1, kStep);
    }

    engine::CameraDirector* director = nullptr;
    engine::GameObject* root = nullptr;
    engine::TimelinePlayer* player = nullptr;
    int signals = 0;

private:
    // The activation clip ends at 3 s but the timeline at 2 s, so the clip's own end is never
    // played. The ids of "monster" and "mover" sit on objects, those of "shot" and "roar" on
    // components, matching what each track refers to.
    static constexpr const char* kTimeline = R"({"name": "Timeline", "components": [{"type": "TimelinePlayer", "fields": {
        "duration": 2,
        "activationTrack": [{"target": {"ref": "monster"}, "start": 1, "end": 3}],
        "transformTracks": [{"target": {"ref": "mover"}, "keys": [
            {"time": 0, "position": [0, 0, 0], "rotation": [0, 0, 0]}, {"time": 2, "position": [2, 0, 0], "rotation": [0, 90, 0]}]}],
        "cameraTrack": [{"camera": {"ref": "shot"}, "start": 0.5, "end": 1.5}],
        "audioTrack": [{"time": 1, "source": {"ref": "roar"}, "clip": "Sounds/Drama"}]}}],
        "children": [
            {"name": "Monster", "id": "monster", "active": false},
            {"name": "Mover", "id": "mover"},
            {"name": "Shot", "transform": {"position": [0, 4, -6]}, "components": [{"type": "VirtualCamera", "id": "shot"}]},
            {"name": "Roar", "components": [{"type": "AudioSource", "id": "roar"}]}]})";
};

TEST_F(TimelinePlayerTest, TheTracksFollowGameTimeAndTheEndSignalsOnce)
{
    engine::Loop::RunFrames(1, kStep);
    EXPECT_TRUE(player->playing());
    const engine::AudioSource* roar = Child("Roar")->GetComponent<engine::AudioSource>();
    PlayTo(0.4f);
    EXPECT_FALSE(Child("Monster")->activeSelf());
    EXPECT_FALSE(director->holding());
    PlayTo(0.7f);
    EXPECT_TRUE(director->holding()) << "the view is on the shot";
    EXPECT_TRUE(roar->oneShots().empty());
    PlayTo(1.1f);
    EXPECT_TRUE(Child("Monster")->activeSelf());
    EXPECT_EQ(roar->oneShots().size(), 1u);
    // The keys run from x = 0 at 0 s to x = 2 at 2 s, so x equals the time: 1.1 at 1.1 s.
    EXPECT_NEAR(Child("Mover")->transform()->localPosition().x, 1.1f, 1e-3f);
    PlayTo(3.0f);
    EXPECT_FALSE(player->playing());
    EXPECT_EQ(signals, 1);
    EXPECT_NEAR(Child("Mover")->transform()->localPosition().x, 2.0f, 1e-4f);
    EXPECT_NEAR(Child("Mover")->transform()->localEulerAngles().y, 90.0f, 0.01f);
    EXPECT_TRUE(Child("Monster")->activeSelf()) << "an object switched on to the end stays as it is at the end";
    // One more second gives the view time to return and would show a second end signal if there
    // were one.
    engine::Loop::RunFrames(10, kStep);
    EXPECT_FALSE(director->holding()) << "the view has come back";
    EXPECT_EQ(signals, 1);
}

TEST_F(TimelinePlayerTest, StoppingGivesTheViewBackWithoutTheSignal)
{
    engine::Loop::RunFrames(1, kStep);
    PlayTo(0.8f);
    ASSERT_TRUE(director->holding());
    player->Stop();
    engine::Loop::RunFrames(3, kStep);
    EXPECT_FALSE(director->holding());
    // Three more seconds are longer than the whole timeline, so a player that had gone on after
    // Stop would have signalled by now.
    engine::Loop::RunFrames(30, kStep);
    EXPECT_EQ(signals, 0);
}

} // namespace
