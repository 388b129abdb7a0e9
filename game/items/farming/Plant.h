#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

namespace engine {
class Template;
}

// The stage model of a farm plot: a template per stage, shown as a child at the plant's position.
class Plant : public engine::Behaviour {
public:
    // The growth stages.
    enum class PlantState { Unplanted = 0, Seed = 1, Plant = 2, Ripe = 3 };

    // Shown while unplanted.
    std::shared_ptr<engine::Template> seedPrefab;
    // Shown in the Seed and Plant stages.
    std::shared_ptr<engine::Template> plantPrefab;
    // Shown when ripe.
    std::shared_ptr<engine::Template> ripePrefab;
    // Seconds from planting to ripe of the plot's record.
    float growDuration = 0.0f;
    // The stage now.
    PlantState currentState = PlantState::Unplanted;
    // The stage before the last change.
    PlantState previousState = PlantState::Unplanted;

    // Sets the stage from the remaining seconds r, with h half the grow duration: above h Seed, between 0
    // and h Plant, at or below 0 Ripe, exactly h keeps the stage; true when the stage changed.
    bool SetState(float remaining);
    // Sets the stage without a change test (a harvested plot is Unplanted again).
    void ResetState(PlantState state);
    // Replaces the model by the stage's template, unless that stage's model is the one shown.
    void SetPlantModel(PlantState state);
    // The model shown, or null.
    engine::GameObject* model() const { return model_.get(); }
    // The stage whose model is shown.
    PlantState shownState() const { return shownState_; }

    // Adds the type to the content registry.
    static void Register();

private:
    engine::Ref<engine::GameObject> model_;
    PlantState shownState_ = PlantState::Unplanted;
};
