/*
 * Records SubstituteText and its two fields in the type registry from a static member's
 * initialiser, without a Register function.
 */
#include "game/ui/SubstituteText.h"

#include "engine/content/TypeRegistry.h"

const bool SubstituteText::registered_ = engine::TypeRegistry::Record<SubstituteText>("SubstituteText")
                                             .Field("KeyText", &SubstituteText::KeyText)
                                             .Field("ActualText", &SubstituteText::ActualText);
