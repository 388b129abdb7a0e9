/*
 * Lists a scene's roots, leaving out those marked destroyed but not yet unlinked from the list.
 */
#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine {

std::vector<GameObject*> Scene::rootObjects() const
{
    std::vector<GameObject*> roots;
    for (Transform* t : roots_)
        if (!t->destroyed()) roots.push_back(t->gameObject());
    return roots;
}

} // namespace engine
