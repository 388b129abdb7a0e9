#pragma once
#include <string>

namespace engine {
class GameObject;
}

// Names an object by its place in its scene, stable from one load of the scene to the next.
class ScenePath {
public:
    // The object's path from its scene root, as "Root/Child/Object"; a name shared by siblings carries
    // the object's place among them, as "Shelf[1]".
    static std::string Of(const engine::GameObject& object);
};
