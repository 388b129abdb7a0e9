/*
 * Registers the placeholder and its replacement as a record that content can fill in.
 */
#include "game/ui/localisation/SubstituteText.h"

#include "engine/content/TypeRegistry.h"

void SubstituteText::Register()
{
    engine::TypeRegistry::Record<SubstituteText>("SubstituteText")
        .Field("KeyText", &SubstituteText::KeyText)
        .Field("ActualText", &SubstituteText::ActualText);
}
