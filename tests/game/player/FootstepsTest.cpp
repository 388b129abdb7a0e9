/*
 * Listens to the player's footsteps by watching which one-shot sounds the footstep source starts
 * while the player walks or jumps. Listen runs the frames itself and returns the clip name and
 * volume of each new sound, which the tests compare with the surface walked on. The last test
 * skips the player's movement and asks the surface manager directly for points on the course.
 */
#include "CourseTest.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/player/controller/PlayerFootsteps.h"
#include "game/player/controller/SurfaceManager.h"

#include <set>
#include <string>
#include <vector>

namespace {

class FootstepsTest : public CourseTest {
protected:
    struct Played {
        std::string clip;
        float volume;
    };
    // Runs frames and collects the one-shots the footstep source starts.
    std::vector<Played> Listen(float seconds)
    {
        std::vector<Played> played;
        engine::AudioSource* source = player->footsteps->audioSource.get();
        for (int i = 0; i < static_cast<int>(seconds * 60.0f); ++i) {
            engine::Loop::RunFrame(1.0f / 60.0f);
            for (const auto& shot : source->oneShots())
                if (seen.insert(shot.voice).second) played.push_back({shot.clip->name(), shot.volumeScale});
        }
        return played;
    }
    // Kept across calls, so a step still sounding when a second Listen begins is not counted
    // again.
    std::set<int> seen;
};

TEST_F(FootstepsTest, StepsFollowTheSurfaceUnderTheFeet)
{
    ASSERT_TRUE(RunUntil([&] { return player->footsteps->footstepsReady; }, 2.0f));
    Walk({0.0f, 1.0f});
    auto concrete = Listen(3.0f); // z 0 to about 12: concrete
    // The walk goes on from the first stretch; waiting for z 17 leaves out the steps taken around
    // the change of surface.
    ASSERT_TRUE(RunUntil([&] { return Position().z > 17.0f; }, 3.0f));
    auto wood = Listen(2.0f); // on the wood strip
    ASSERT_GE(concrete.size(), 4u);
    // Searching backwards from position 0 can only match at the start, so a result of 0 means the
    // name begins with this prefix.
    for (const auto& p : concrete) EXPECT_EQ(p.clip.rfind("FootstepConcrete", 0), 0u) << p.clip;
    ASSERT_GE(wood.size(), 3u);
    for (const auto& p : wood) EXPECT_EQ(p.clip.rfind("FootstepWood", 0), 0u) << p.clip;
    // 4 units a second with 1.8 between steps: a step about every 0.45 s.
    EXPECT_NEAR(static_cast<float>(wood.size()), 2.0f / 0.45f, 1.0f);
    for (const auto& p : wood) {
        EXPECT_GE(p.volume, 0.25f);
        EXPECT_LE(p.volume, 0.5f);
    }
}

TEST_F(FootstepsTest, FirstLandingIsSilentTheNextIsLouder)
{
    ASSERT_TRUE(RunUntil([&] { return player->footsteps->footstepsReady; }, 2.0f));
    Run(0.2f);
    EXPECT_TRUE(player->footsteps->landingArmed) << "the first landing only arms the sound";
    script.Tap("Jump");
    // Starts right after the tap to catch the whole jump. Exactly one sound is expected, so the
    // take-off must stay silent.
    auto played = Listen(1.5f);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_GE(played[0].volume, 0.5f); // twice the step volume
    EXPECT_LE(played[0].volume, 1.0f);
}

TEST_F(FootstepsTest, SurfaceOfAMeshFollowsItsSubMeshes)
{
    const Trekkor::SurfaceManager* surfaces = Trekkor::SurfaceManager::instance();
    ASSERT_NE(surfaces, nullptr);
    // With no collider given, the surface is found from the position alone. The two points lie on
    // halves of one mesh, so the answer must depend on where the mesh is hit and not just on the
    // object.
    EXPECT_EQ(surfaces->GetSurfaceIndex(nullptr, {0.0f, 0.0f, 37.5f}), 2); // metal half
    EXPECT_EQ(surfaces->GetSurfaceIndex(nullptr, {0.0f, 0.0f, 42.5f}), 1); // wood half
    EXPECT_EQ(surfaces->GetSurfaceIndex(nullptr, {60.0f, 0.0f, 0.0f}), 0); // concrete ground
    EXPECT_EQ(surfaces->GetSurfaceIndex(nullptr, {0.0f, -500.0f, 0.0f}), -1); // nothing below
}

} // namespace
