#pragma once
#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/quests/steps/BaseQuestExecution.h"

#include <memory>

#include <glm/vec3.hpp>

// Makes a copy of a template under a parent, moved and turned from where the template puts it.
class QuestInstantiateExecution : public BaseQuestExecution {
public:
    // Adds the kind to the content registry.
    static void Register();

    // The template copied.
    std::shared_ptr<engine::Template> objectToSpawn;
    // The copy's parent; none puts it at the scene's root.
    engine::Ref<engine::Transform> parent;
    // Carried in scene data; the copy is always made under parent.
    bool attachToParent = false;
    // Added to the copy's local position.
    glm::vec3 addedLocalPos{0.0f};
    // Added to the copy's local Euler angles, in degrees.
    glm::vec3 addedLocalEularRot{0.0f};

    // Makes the copy, then adds the offsets; nothing without a template.
    void Execute(const Args& args) override;
};
