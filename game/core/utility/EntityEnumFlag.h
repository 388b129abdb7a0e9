#pragma once
#include "engine/core/Behaviour.h"
#include "game/core/utility/EntityFlags.h"

// Tags its object with a set of entity kinds for trigger filtering.
class EntityEnumFlag : public engine::Behaviour {
public:
    // The kinds this object carries (bits of EntityFlags).
    int EntityEnum() const { return _entityEnum; }

    // Adds the type to the content registry.
    static void Register();

private:
    int _entityEnum = 0;
};
