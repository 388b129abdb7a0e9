/*
 * Turns a plot's remaining time into a growth stage and swaps the child model to match. SetState
 * and ResetState change only the recorded stage; the model follows when SetPlantModel is called,
 * so a caller does both.
 */
#include "game/items/farming/Plant.h"

#include "engine/content/Template.h"
#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

bool Plant::SetState(float remaining)
{
    // With a growDuration of 10, 7 seconds left gives Seed, 3 gives Plant and 0 gives Ripe, while
    // exactly 5 leaves the stage alone. The duration must be set before this is called.
    const float half = growDuration * 0.5f;
    PlantState next = currentState;
    if (remaining <= 0.0f) next = PlantState::Ripe;
    else if (remaining > half) next = PlantState::Seed;
    else if (remaining < half) next = PlantState::Plant;
    if (next == currentState) return false;
    previousState = currentState;
    currentState = next;
    return true;
}

void Plant::ResetState(PlantState state)
{
    previousState = currentState;
    currentState = state;
}

void Plant::SetPlantModel(PlantState state)
{
    // The model test matters because shownState_ starts as Unplanted: without it, the first
    // request for that stage would show nothing. It also lets a stage whose template was missing
    // be tried again.
    if (model_ && shownState_ == state) return;
    if (model_) engine::Object::Destroy(model_.get());
    model_.Reset();
    shownState_ = state;
    const std::shared_ptr<engine::Template>& prefab = state == PlantState::Unplanted ? seedPrefab
                                                      : state == PlantState::Ripe    ? ripePrefab
                                                                                     : plantPrefab;
    if (!prefab) return;
    engine::GameObject* made = prefab->Instantiate(transform());
    if (!made) return;
    made->transform()->SetLocalPosition(glm::vec3(0.0f));
    model_ = made;
}

void Plant::Register()
{
    engine::TypeRegistry::Enum<PlantState>({{"Unplanted", 0}, {"Seed", 1}, {"Plant", 2}, {"Ripe", 3}});
    engine::TypeRegistry::Component<Plant>("Plant")
        .Field("seedPrefab", &Plant::seedPrefab)
        .Field("plantPrefab", &Plant::plantPrefab)
        .Field("ripePrefab", &Plant::ripePrefab)
        .Field("growDuration", &Plant::growDuration)
        .Field("currentState", &Plant::currentState)
        .Field("previousState", &Plant::previousState);
}
