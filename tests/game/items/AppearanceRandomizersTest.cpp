/*
 * Exercises the components that vary how an object looks: random children, materials, colours and
 * textures, plus billboards, repeating particles and the letterbox crop. A typical test creates a
 * renderer or camera in code, adds the component, fills its public fields and only then runs
 * frames, because the component acts on those fields once the loop runs. Results are read back
 * from the renderer's material slots or from the property block of a single slot. The random
 * number generator, the loop and the screen size are shared static state, so tests that depend on
 * a particular draw seed the generator themselves.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/ui/Screen.h"
#include "game/items/CameraCrop.h"
#include "game/items/LookAtCamScript.h"
#include "game/items/ParticleLoopInterval.h"
#include "game/items/paint/PropertyBlockPainter.h"
#include "game/items/randomizers/ChildRandomizer.h"
#include "game/items/randomizers/MaterialRandomizer.h"
#include "game/items/randomizers/MeshColorFollower.h"
#include "game/items/randomizers/MeshColorRandomizer.h"
#include "game/items/randomizers/MeshColorRandomizerPaketan.h"
#include "game/items/randomizers/MeshTextureRandomizer.h"
#include "game/items/randomizers/RandomColorManager.h"

#include <set>
#include <vector>

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace {

// The fixed step turns frame counts into time: 6 frames are 0.1 s and 30 frames are 0.5 s.
constexpr float kFrame = 1.0f / 60.0f;

class AppearanceRandomizersTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        // Loop and screen size are static and outlive the fixture. Without the reset, the crop
        // test's last size of 2560 by 1080 would carry over into whichever test runs next.
        engine::Loop::Shutdown();
        engine::Screen::SetSize(1280, 720);
    }
    static void Run(int frames = 1) { engine::Loop::RunFrames(frames, kFrame); }
    // Gives every slot a material object of its own, so comparing pointers shows exactly which
    // slots a randomizer replaced.
    template <class R = engine::MeshRenderer> static R* Renderer(int slots)
    {
        auto* r = engine::GameObject::Create("Mesh")->AddComponent<R>();
        for (int i = 0; i < slots; ++i) r->materials.push_back(std::make_shared<engine::Material>());
        return r;
    }
    // Tells a slot that was never painted from one painted white, which comparing colour values
    // alone might not.
    static bool HasColor(const engine::MeshRenderer& r, int slot)
    {
        engine::MaterialPropertyBlock block;
        r.GetPropertyBlock(block, slot);
        return block.HasColor(PropertyBlockPainter::kColor);
    }
    static glm::vec4 ColorOf(const engine::MeshRenderer& r, int slot)
    {
        engine::MaterialPropertyBlock block;
        r.GetPropertyBlock(block, slot);
        return block.GetColor(PropertyBlockPainter::kColor);
    }
};

// Tries 40 seeds on three children and collects the index shown, with -1 for none. The sets are
// compared exactly, so an outcome that never turns up fails just as an unwanted one does.
TEST_F(AppearanceRandomizersTest, ChildRandomizerShowsAtMostOneChildAndAllowsNoneOnlyWhenAsked)
{
    for (bool allInactive : {false, true}) {
        SCOPED_TRACE(allInactive);
        std::set<int> seen;
        for (std::uint32_t seed = 1; seed <= 40; ++seed) {
            // Seeding comes before the component exists, so whatever it draws from then on depends
            // on this seed alone.
            engine::Random::InitState(seed);
            engine::GameObject* root = engine::GameObject::Create("Props");
            for (int i = 0; i < 3; ++i) engine::GameObject::Create("Prop")->transform()->SetParent(root->transform(), false);
            root->AddComponent<ChildRandomizer>()->canAllInactive = allInactive;
            Run();
            int shown = -1, count = 0;
            for (int i = 0; i < 3; ++i)
                if (root->transform()->children()[static_cast<std::size_t>(i)]->gameObject()->activeSelf()) {
                    shown = i;
                    ++count;
                }
            EXPECT_LE(count, 1);
            seen.insert(shown);
            // Removes this round's props before the next seed, so 80 sets of them don't pile up in
            // the scene.
            engine::Object::Destroy(root);
        }
        EXPECT_EQ(seen, allInactive ? (std::set<int>{-1, 0, 1, 2}) : (std::set<int>{0, 1, 2}));
    }
}

TEST_F(AppearanceRandomizersTest, TheSameSeedChoosesTheSameAndEveryChoiceIsFromTheSet)
{
    auto a = std::make_shared<engine::Material>(), b = std::make_shared<engine::Material>();
    auto choose = [&](std::uint32_t seed) {
        engine::Random::InitState(seed);
        auto* renderer = Renderer(3);
        // Kept from before the frame runs, to prove later that slot 1 was left alone.
        const auto authored = renderer->materials[1];
        auto* randomizer = renderer->gameObject()->AddComponent<MaterialRandomizer>();
        randomizer->randomMaterials = {a, b};
        MeshRandomizer target;
        target.mesh = renderer;
        // Slots 0 and 2 exist and must change, slot 1 is left out on purpose, and 7 lies beyond
        // the three slots and must be skipped without harm.
        target.materialIndex = {0, 2, 7};
        randomizer->meshes = {target};
        Run();
        EXPECT_TRUE(randomizer->chosen == a || randomizer->chosen == b);
        EXPECT_EQ(renderer->materials[0], randomizer->chosen);
        EXPECT_EQ(renderer->materials[2], randomizer->chosen);
        EXPECT_EQ(renderer->materials[1], authored) << "an unlisted slot keeps its material";
        return randomizer->chosen;
    };
    std::set<engine::Material*> seen;
    for (std::uint32_t seed = 1; seed <= 12; ++seed) {
        auto first = choose(seed);
        // The second call builds a new renderer and reseeds, so an equal result can come only from
        // the seed. Both calls share the materials a and b, which makes the pointers comparable.
        EXPECT_EQ(choose(seed), first);
        seen.insert(first.get());
    }
    // A randomizer stuck on one material would pass the checks above; twelve seeds have to reach
    // both.
    EXPECT_EQ(seen.size(), 2u);
}

TEST_F(AppearanceRandomizersTest, MaterialRandomizerUsesTheSkinnedMeshAndItsDetailLevelWithoutAMesh)
{
    auto* skinned = Renderer<engine::SkinnedMeshRenderer>(2);
    auto* lod = Renderer<engine::SkinnedMeshRenderer>(2);
    auto* randomizer = engine::GameObject::Create("Randomizer")->AddComponent<MaterialRandomizer>();
    randomizer->randomMaterials = {std::make_shared<engine::Material>()};
    MeshRandomizer target;
    target.skinnedMesh = skinned;
    target.skinnedMeshLODLevel1 = lod;
    target.materialIndex = {1};
    // The second entry names no renderer at all and must be passed over.
    randomizer->meshes = {target, MeshRandomizer{}};
    Run();
    EXPECT_EQ(skinned->materials[1], randomizer->chosen);
    EXPECT_EQ(lod->materials[1], randomizer->chosen);
}

// Custom draws from the randomizer's own list, Skin falls back to white here as the scene holds no
// colour manager, and a colour set before the first frame wins over the draw.
TEST_F(AppearanceRandomizersTest, ColourKindsAndSets)
{
    const std::vector<glm::vec4> colours{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    struct Case {
        MeshColorRandomizer::ColorKind kind;
        bool presetBeforeStart;
    };
    for (Case c : {Case{MeshColorRandomizer::ColorKind::Custom, false}, Case{MeshColorRandomizer::ColorKind::Skin, false},
                   Case{MeshColorRandomizer::ColorKind::Hair, true}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        auto* renderer = Renderer(2);
        auto* randomizer = renderer->gameObject()->AddComponent<MeshColorRandomizer>();
        randomizer->type = c.kind;
        // Filled for all three kinds, so a Skin or Hair randomizer that wrongly drew from this
        // list would show red, green or blue and fail.
        randomizer->customColors = colours;
        randomizer->mesh = renderer;
        randomizer->materialIndex = {1};
        if (c.presetBeforeStart) randomizer->SetColorToApply({0.5f, 0.4f, 0.3f, 1});
        Run();
        const glm::vec4 shown = ColorOf(*renderer, 1);
        EXPECT_FALSE(HasColor(*renderer, 0));
        if (c.kind == MeshColorRandomizer::ColorKind::Custom) EXPECT_NE(std::find(colours.begin(), colours.end(), shown), colours.end());
        else EXPECT_EQ(shown, c.presetBeforeStart ? glm::vec4(0.5f, 0.4f, 0.3f, 1) : glm::vec4(1.0f));
        EXPECT_EQ(shown, randomizer->ColorToApply());
    }

    // A set of two colours on four slots colours only the first two.
    auto* renderer = Renderer(4);
    auto* sets = renderer->gameObject()->AddComponent<MeshColorRandomizerPaketan>();
    sets->mesh = renderer;
    // Colours pair with this list by position, not by slot number: the first colour goes to slot 3
    // and the second to slot 2. Slots 1 and 0 have no colour left to take.
    sets->materialIndex = {3, 2, 1, 0};
    // With a single set to choose from, the random choice has one possible result and needs no
    // seed.
    sets->paketColors = {{{colours[0], colours[1]}}};
    Run();
    EXPECT_EQ(ColorOf(*renderer, 3), colours[0]);
    EXPECT_EQ(ColorOf(*renderer, 2), colours[1]);
    EXPECT_FALSE(HasColor(*renderer, 1));
    EXPECT_FALSE(HasColor(*renderer, 0));

    // Its colour lists are still empty, and asking for a colour then gives white instead of
    // reading past the end of a list.
    RandomColorManager none;
    EXPECT_EQ(none.GetRandomSkinColor(), glm::vec4(1.0f));
    none.hairColors = colours;
    const glm::vec4 hair = none.GetRandomHairColor();
    EXPECT_NE(std::find(colours.begin(), colours.end(), hair), colours.end());
}

// The texture is drawn once per randomizer, not once per slot, so both slots must agree whichever
// of the two it is.
TEST_F(AppearanceRandomizersTest, ATextureRandomizerSetsOneTextureOfItsSet)
{
    auto* renderer = Renderer(2);
    auto* randomizer = renderer->gameObject()->AddComponent<MeshTextureRandomizer>();
    randomizer->textures = {"Textures/A", "Textures/B"};
    randomizer->mesh = renderer;
    randomizer->materialIndex = {0, 1};
    Run();
    engine::MaterialPropertyBlock first, second;
    renderer->GetPropertyBlock(first, 0);
    renderer->GetPropertyBlock(second, 1);
    const std::string texture = first.GetTexture(PropertyBlockPainter::kTexture);
    EXPECT_TRUE(texture == "Textures/A" || texture == "Textures/B");
    EXPECT_EQ(second.GetTexture(PropertyBlockPainter::kTexture), texture);
}

TEST_F(AppearanceRandomizersTest, AFollowerTakesTheFirstActiveRandomizersColourAfterADelay)
{
    auto makeRandomizer = [&](glm::vec4 colour, bool active) {
        auto* r = engine::GameObject::Create("Look")->AddComponent<MeshColorRandomizer>();
        r->type = MeshColorRandomizer::ColorKind::Custom;
        // A list of one colour makes the draw certain: red for the hidden randomizer, green for
        // the shown one.
        r->customColors = {colour};
        r->gameObject()->SetActive(active);
        return r;
    };
    auto* hidden = makeRandomizer({1, 0, 0, 1}, false);
    auto* shown = makeRandomizer({0, 1, 0, 1}, true);
    auto* renderer = Renderer(1);
    auto* follower = renderer->gameObject()->AddComponent<MeshColorFollower>();
    // The inactive randomizer stands first, so a follower that just took the first entry would
    // turn red.
    follower->colorRandomizers = {hidden, shown};
    follower->mesh = renderer;
    follower->materialIndex = {0};
    // Two frames are about 0.033 s, short of the delay; the four after them bring the total to 0.1
    // s, well past it.
    Run(2);
    EXPECT_FALSE(HasColor(*renderer, 0)) << "not before 0.05 s";
    Run(4);
    EXPECT_EQ(ColorOf(*renderer, 0), glm::vec4(0, 1, 0, 1));
}

TEST_F(AppearanceRandomizersTest, ABillboardFacesAwayFromTheCamera)
{
    auto* cam = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
    cam->transform()->SetPosition({0, 0, -5});
    auto* label = engine::GameObject::Create("Label")->AddComponent<LookAtCamScript>();
    label->mainCam = cam->transform();
    label->transform()->SetPosition({3, 0, 0});
    Run();
    const glm::vec3 forward = label->transform()->forward();
    // From the camera at (0, 0, -5) to the label at (3, 0, 0) is (3, 0, 5), the direction the
    // label's forward must share. A dot product above 0.999 allows roughly 2.5 degrees of error.
    EXPECT_GT(glm::dot(forward, glm::normalize(glm::vec3(3, 0, 5))), 0.999f);
}

TEST_F(AppearanceRandomizersTest, AParticleReplaysEachIntervalAndNeverWithoutOne)
{
    auto* particle = engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    auto* loop = particle->gameObject()->AddComponent<ParticleLoopInterval>();
    loop->particle = particle;
    loop->interval = 0.5f;
    auto* idle = engine::GameObject::Create("Idle")->AddComponent<ParticleLoopInterval>();
    auto* idleParticle = idle->gameObject()->AddComponent<engine::ParticleSystem>();
    idle->particle = idleParticle;
    idle->interval = 0.0f;
    // 95 frames are about 1.58 s, which holds the replays at 0.5, 1.0 and 1.5 s. The five frames
    // beyond 1.5 s absorb rounding in the summed frame times, and a play counted at the start
    // would make four.
    Run(95);
    EXPECT_EQ(particle->playCount(), 3);
    EXPECT_EQ(idleParticle->playCount(), 0);
}

// The crop aims at 16:9. At 1024 by 768 the ratio is 1.333, and 1.333 / 1.778 gives a height of
// 0.75, centred by a y offset of 0.125. A screen of exactly 16:9 gets the full rectangle, and a
// wider one keeps the rectangle it had.
TEST_F(AppearanceRandomizersTest, CameraCropLetterboxesATallerScreen)
{
    struct Case {
        int width, height;
        glm::vec4 rect;
    };
    // Differs from both the full and the letterboxed rectangle, so leaving the camera alone can't
    // be mistaken for setting it.
    const glm::vec4 untouched{0.1f, 0.1f, 0.5f, 0.5f};
    for (Case c : {Case{1024, 768, {0, 0.125f, 1, 0.75f}}, Case{1920, 1080, {0, 0, 1, 1}}, Case{2560, 1080, untouched}}) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetSize(c.width, c.height);
        auto* camera = engine::GameObject::Create("Cam")->AddComponent<engine::Camera>();
        camera->rect = untouched;
        camera->gameObject()->AddComponent<CameraCrop>();
        Run();
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(camera->rect[i], c.rect[i], 1e-6f);
    }
}

} // namespace
