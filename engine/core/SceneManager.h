#pragma once
#include "engine/core/AsyncLoad.h"
#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// Loads and unloads scenes and tells listeners about it.
class SceneManager {
public:
    // Fills a new scene with its objects; false with an error text when the scene cannot be built.
    using SceneBuilder = std::function<bool(Scene& scene, std::string& error)>;
    // Reads and checks the scene of a name, answering its builder (empty, with an error text, on failure).
    using SceneSource = std::function<SceneBuilder(const std::string& name, std::string& error)>;

    // Sets where scenes come from (the content module's scene files).
    static void SetSceneSource(SceneSource source);
    // Loads a scene now; Single unloads every other scene first. Null (and an error line) on failure.
    static Scene* LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Starts a load that completes over the next frames.
    static std::shared_ptr<AsyncLoad> LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    // Makes a new empty scene, added to the loaded ones.
    static Scene* CreateScene(const std::string& name);
    // Unloads the first loaded scene with this name; false when none is loaded.
    static bool UnloadScene(const std::string& name);
    // The scene new objects go to.
    static Scene* GetActiveScene();
    // Makes a loaded scene the active one.
    static bool SetActiveScene(Scene* scene);
    // The loaded scenes in load order (the persistent scene is not among them).
    static std::vector<Scene*> loadedScenes();
    // The first loaded scene with this name, or null.
    static Scene* GetSceneByName(const std::string& name);
    // The scene whose objects survive every load.
    static Scene* persistentScene();
    // Moves a root object (with its children) into the persistent scene.
    static void MakePersistent(GameObject* object);
    // Raised after a scene has loaded and its objects were created.
    static Event<Scene&, LoadSceneMode>& sceneLoaded();
    // Raised after a scene has been unloaded.
    static Event<Scene&>& sceneUnloaded();
};

} // namespace engine
