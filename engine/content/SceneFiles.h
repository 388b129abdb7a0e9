#pragma once
#include <string>
#include <vector>

namespace engine {

class Scene;

// Scenes authored as content files "Scenes/<name>.json": {"objects": [object, ...]}.
class SceneFiles {
public:
    // Makes the scene manager load scenes from these files.
    static void Install();
    // Reads and checks a scene file, then builds it into scene; false with the reason when the file
    // cannot be used. Faults in field values are logged (and returned in warnings) and keep defaults.
    static bool Build(const std::string& name, Scene& scene, std::string& error, std::vector<std::string>* warnings = nullptr);
};

} // namespace engine
