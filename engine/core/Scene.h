#pragma once
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Transform;

// How a scene load treats the scenes already loaded.
enum class LoadSceneMode { Single = 0, Additive = 1 };

// A loaded scene: a name and its root objects in order.
class Scene {
public:
    // The scene's name (its file name under Scenes/ without extension).
    const std::string& name() const { return name_; }
    // A number unique to this load of the scene.
    int handle() const { return handle_; }
    // True from the load until the unload.
    bool isLoaded() const { return loaded_; }
    // The live root objects in sibling order.
    std::vector<GameObject*> rootObjects() const;

private:
    Scene(std::string name, int handle) : name_(std::move(name)), handle_(handle) {}

    std::string name_;
    int handle_;
    bool loaded_ = true;
    std::vector<Transform*> roots_;

    friend class World;
    friend class Transform;
};

} // namespace engine
