/*
 * Plays particle effects for a counted number of frames and checks which particles exist, where
 * they are and when an effect ends. Particles are worked out from the play time when asked for, so
 * a test plays the effect, runs the loop and then takes a list through Now. Expected counts follow
 * from rate, lifetime and elapsed time, with the checks placed between two births so that rounding
 * cannot shift them. The later tests cover bursts, settings of zero, a tilted object and effects
 * that play or remove themselves.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// An effect at (1, 2, 3): ten particles a second living one second each, born on a ring of 2 m,
// rising 1 m a second.
class ParticleSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto* object = engine::GameObject::Create("Effect");
        object->transform()->SetPosition({1, 2, 3});
        effect = object->AddComponent<engine::ParticleSystem>();
        effect->color = {0.2f, 0.4f, 1.0f, 0.8f};
        effect->size = 0.25f;
        effect->rate = 10.0f;
        effect->lifetime = 1.0f;
        effect->spread = 2.0f;
        effect->upwardSpeed = 1.0f;
    }
    void TearDown() override { engine::Loop::Shutdown(); }
    std::vector<engine::ParticleSystem::Particle> Now() const
    {
        std::vector<engine::ParticleSystem::Particle> out;
        effect->Particles(out);
        return out;
    }

    engine::ParticleSystem* effect = nullptr;
};

TEST_F(ParticleSystemTest, ParticlesFollowFromThePlayTime)
{
    EXPECT_TRUE(Now().empty()) << "nothing before it plays";
    effect->Play();
    engine::Loop::RunFrames(33, kFrame); // 0.55 s: born at 0, 0.1, ... 0.5
    const auto first = Now();
    ASSERT_EQ(first.size(), 6u);
    for (const auto& p : first) {
        const glm::vec3 offset = p.position - glm::vec3(1, 2, 3);
        // With an upward speed of 1, height above the object equals age in seconds, so the fade
        // below can be checked without the particle giving its age.
        const float age = offset.y; // risen at 1 m a second
        EXPECT_GE(age, 0.0f);
        EXPECT_LT(age, 0.56f);
        const float ring = std::hypot(offset.x, offset.z);
        // Births lie in the outer quarter of the radius, from 1.5 to 2 m for a spread of 2, and
        // particles do not drift sideways as they rise.
        EXPECT_GE(ring, 1.5f - 1e-4f);
        EXPECT_LE(ring, 2.0f + 1e-4f);
        EXPECT_NEAR(p.color.w, 0.8f * (1.0f - age), 1e-3f) << "it fades over its life";
        EXPECT_EQ(glm::vec3(p.color), glm::vec3(0.2f, 0.4f, 1.0f));
        EXPECT_EQ(p.size, 0.25f);
    }
    // The same play time gives the same particles.
    const auto again = Now();
    for (std::size_t i = 0; i < first.size(); ++i) EXPECT_EQ(again[i].position, first[i].position);
    // They do not all start at one place.
    EXPECT_GT(glm::length(first[0].position - first[1].position), 0.1f);

    // The loop goes on past its duration with a lifetime's worth of particles.
    effect->loop = true;
    // Two more seconds bring the time to 2.55 s. Particles born from 1.6 to 2.5 s are still alive,
    // ten of them: rate 10 times lifetime 1.
    engine::Loop::RunFrames(120, kFrame);
    EXPECT_EQ(Now().size(), 10u);
    effect->Stop();
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(effect->playTime(), 0.0f);
    EXPECT_TRUE(Now().empty()) << "a stopped effect has no particles";
}

TEST_F(ParticleSystemTest, ABurstEndsAtItsDurationAndEmptySettingsMakeNothing)
{
    effect->duration = 0.3f;
    effect->Play();
    engine::Loop::RunFrames(15, kFrame);
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_NEAR(effect->playTime(), 0.25f, 1e-3f);
    // At 0.25 s the births were at 0, 0.1 and 0.2 s.
    EXPECT_EQ(Now().size(), 3u);
    engine::Loop::RunFrames(15, kFrame);
    EXPECT_FALSE(effect->isPlaying()) << "a burst that does not loop ends at its duration";
    // At 0.5 s the particles would have life left, but the end of the burst at 0.3 s removes them
    // at once.
    EXPECT_TRUE(Now().empty());
    EXPECT_EQ(effect->playCount(), 1);

    effect->loop = true;
    for (auto settings : {&engine::ParticleSystem::rate, &engine::ParticleSystem::lifetime}) {
        // Both are set to 1 first, so each pass has exactly one of them at zero. Such an effect
        // keeps playing but yields no particles.
        effect->rate = effect->lifetime = 1.0f;
        effect->*settings = 0.0f;
        effect->Play();
        engine::Loop::RunFrames(30, kFrame);
        EXPECT_TRUE(effect->isPlaying());
        EXPECT_TRUE(Now().empty());
    }
}

TEST_F(ParticleSystemTest, TheRingLiesInTheObjectsPlane)
{
    effect->upwardSpeed = 0.0f;
    effect->transform()->SetEulerAngles({90, 0, 0}); // tipped over: the ring stands upright
    effect->loop = true;
    effect->Play();
    engine::Loop::RunFrames(60, kFrame);
    const auto now = Now();
    ASSERT_FALSE(now.empty());
    float height = 0.0f;
    for (const auto& p : now) {
        // Turning 90 degrees about x moves the ring from the xz plane into the xy plane, so z
        // stays at the object's 3.
        EXPECT_NEAR(p.position.z, 3.0f, 1e-4f);
        height = std::max(height, std::abs(p.position.y - 2.0f));
    }
    EXPECT_GT(height, 1.0f);
}

TEST_F(ParticleSystemTest, AnEffectMadeToPlayOnAwakePlaysEachTimeItRunsAndCanRemoveItselfWhenDone)
{
    auto* object = engine::GameObject::Create("Hit");
    // Switched off before the component is added, so the settings are in place before the effect
    // first wakes.
    object->SetActive(false);
    auto* hit = object->AddComponent<engine::ParticleSystem>();
    hit->playOnAwake = true;
    hit->destroyWhenDone = true;
    hit->duration = 0.5f;
    EXPECT_EQ(hit->playCount(), 0) << "not while inactive";
    object->SetActive(true);
    EXPECT_TRUE(hit->isPlaying());
    EXPECT_FALSE(effect->isPlaying()) << "an effect not set to play on awake waits for Play";
    // 20 frames are 0.33 s, short of the 0.5 s duration; the 15 that follow bring it to 0.58 s,
    // past the end.
    engine::Loop::RunFrames(20, kFrame);
    // A Ref turns false when its object is destroyed, which the raw pointer cannot show.
    const engine::Ref<engine::GameObject> kept(object);
    EXPECT_TRUE(kept) << "still playing";
    engine::Loop::RunFrames(15, kFrame);
    EXPECT_FALSE(kept) << "gone once its burst ended";

    effect->destroyWhenDone = true;
    const engine::Ref<engine::GameObject> idle(effect->gameObject());
    engine::Loop::RunFrames(5, kFrame);
    EXPECT_TRUE(idle) << "an effect never played stays";
}

} // namespace
