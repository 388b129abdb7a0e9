#pragma once
#include "engine/core/Ref.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/interface/QuestMarkables.h"

#include <vector>

class QuestMarkableScript;

// The scene's list of objects that quest markers on the map can point at.
class QuestMarkableListScript : public SceneInstance<QuestMarkableListScript>, public QuestMarkables {
public:
    // Adds the type to the content registry.
    static void Register();

    // The targets, filled in scene data.
    std::vector<engine::Ref<QuestMarkableScript>> markableTargetsList;

    // The transform of the first listed target with that ID, active or not; null when none matches.
    engine::Transform* GetMarkablePos(MarkableTargetID target) const override;

protected:
    // Runs when the list is created: registers it as the scene's quest targets.
    void OnCreate() override;

private:
    // Its registration as the scene's quest targets in use.
    Registration<QuestMarkables>::Handle markablesJoin_;
};
