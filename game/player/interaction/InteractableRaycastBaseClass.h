#pragma once
#include "engine/core/Behaviour.h"

#include <string>

#include <glm/vec4.hpp>

// What kind of thing a raycast interactable is; its name is coloured by kind.
enum class InteractionType { InteractNPC = 0, Purchase = 1, InteractItem = 2 };

// A thing the player uses by looking at it, named in both languages.
class InteractableRaycastBaseClass : public engine::Behaviour {
public:
    // The English name.
    std::string interactionNameEn;
    // The Indonesian name.
    std::string interactionNameId;
    // The kind.
    InteractionType typeInteraction = InteractionType::Purchase;

    // The name colour of the kind; an unknown kind keeps the last colour.
    glm::vec4 itemNameTextColor();
    // Runs when the player uses it; does nothing here.
    virtual void Interact() {}

    // Registers the type and its fields.
    static void Register();

private:
    glm::vec4 cachedNameColor{0.0f};
};
