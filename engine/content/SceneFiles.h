#pragma once
namespace engine {

class Scene;

// Scenes authored as content files "Scenes/<name>.json": {"objects": [object, ...]}.
class SceneFiles {
public:
    // Makes the scene manager load scenes from these files.
    static void Install();
};

} // namespace engine
