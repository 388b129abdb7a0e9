/*
 * Instantiates a model from inline JSON and checks that a clip length is looked up by base clip
 * name: with two entries for one clip the first counts (1.25, not 9), and a clip without an entry
 * gives no value.
 */
#include "engine/animation/Animator.h"

#include "engine/content/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

class AnimatorTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Loop::Shutdown(); }
};

TEST_F(AnimatorTest, TheLengthOfAReplacedBaseClipIsReadFromContent)
{
    const nlohmann::json object = nlohmann::json::parse(R"({"name": "Model", "components": [{"type": "Animator", "fields": {
        "parameters": ["attack"],
        "clipOverrides": [{"baseClip": "Base Attack", "length": 1.25}, {"baseClip": "Base Attack", "length": 9}]}}]})");
    std::vector<std::string> errors;
    const engine::Template model_template("Test/Model", "Test/Model.json", object);
    engine::GameObject* model = model_template.Instantiate(nullptr, errors);
    // Stops the test before model is used. errors.front() is evaluated only on failure, when the
    // list has an entry.
    ASSERT_TRUE(errors.empty()) << errors.front();
    const auto* animator = model->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->OverrideClipLength("Base Attack"), 1.25f) << "the first entry of a clip counts";
    EXPECT_EQ(animator->OverrideClipLength("Base Walk"), std::nullopt);
}

} // namespace
