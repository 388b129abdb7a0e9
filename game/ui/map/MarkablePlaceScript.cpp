/*
 * Registers one editor field, the value that MarkablePlaceListScript compares in its search.
 */
#include "game/ui/map/MarkablePlaceScript.h"

#include "engine/content/TypeRegistry.h"

void MarkablePlaceScript::Register()
{
    engine::TypeRegistry::Component<MarkablePlaceScript>("MarkablePlaceScript")
        .Field("markablePlaceIDEnum", &MarkablePlaceScript::markablePlaceIDEnum);
}
