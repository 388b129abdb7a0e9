/*
 * Gives things used by looking at them a name colour chosen by their kind, and registers the kinds
 * and fields for content.
 */
#include "game/player/interaction/InteractableRaycastBaseClass.h"

#include "engine/content/TypeRegistry.h"

namespace {

// "#RRGGBB" as an opaque colour.
glm::vec4 FromHex(unsigned rgb) { return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, 1.0f}; }

} // namespace

// The result is kept in cachedNameColor, which starts as transparent black, so that is what a kind
// outside the cases returns before a known one has been asked for. As an example, 0xFFA5C7 splits
// into 255, 165 and 199, each divided by 255.
glm::vec4 InteractableRaycastBaseClass::itemNameTextColor()
{
    switch (typeInteraction) {
    case InteractionType::InteractNPC: cachedNameColor = FromHex(0xAAFFF3); break;
    case InteractionType::Purchase: cachedNameColor = FromHex(0x94FF86); break;
    case InteractionType::InteractItem: cachedNameColor = FromHex(0xFFA5C7); break;
    }
    return cachedNameColor;
}

void InteractableRaycastBaseClass::Register()
{
    // These numbers must match the values of the enum in the header.
    engine::TypeRegistry::Enum<InteractionType>({{"InteractNPC", 0}, {"Purchase", 1}, {"InteractItem", 2}});
    engine::TypeRegistry::Component<InteractableRaycastBaseClass>("InteractableRaycastBaseClass")
        .Field("interactionNameEn", &InteractableRaycastBaseClass::interactionNameEn)
        .Field("interactionNameId", &InteractableRaycastBaseClass::interactionNameId)
        .Field("typeInteraction", &InteractableRaycastBaseClass::typeInteraction)
        .Method("Interact", &InteractableRaycastBaseClass::Interact);
}
