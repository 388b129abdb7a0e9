#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {
class Camera;
class GameObject;
} // namespace engine

namespace BuildSystem {

class ObjectPlacer;
class ObjectSelector;

// Build mode's remove mode: outlines the object the player points at and destroys it on the delete key.
class ObjectRemover : public engine::Behaviour {
public:
    // The aiming camera; the main camera at start when unset.
    engine::Ref<engine::Camera> cam;
    // What the remove ray can hit.
    int hitLayers = -1;
    // Tags of objects that are never outlined.
    std::vector<std::string> ignoredTags;
    // Length of the remove ray.
    float maxHitDistance = 10.0f;
    // Ray from the screen centre (true) or through the mouse (false).
    bool removeInScreenCenter = true;
    // Entering remove mode ends placement and closes the menu.
    bool shouldDisablePlacer = true;
    // The camera's outline colour becomes outlineColor at start.
    bool useCustomOutlineColor = true;
    // Outline colour used with useCustomOutlineColor.
    glm::vec4 outlineColor{1.0f, 0.0f, 0.0f, 1.0f};
    // Key path that flips remove mode.
    std::string Toggle_Key = "<Keyboard>/r";
    // Key path that removes the outlined object.
    std::string Delete_key = "<Mouse>/leftButton";

    // Switches remove mode on (ending placement and the menu) or off (dropping the outline).
    void Activate(bool on);
    // True while remove mode is on.
    bool isActive() const { return active_; }
    // Sets the first line colour of the camera's outline effect.
    void SetOutlineColor(glm::vec4 color);
    // Adds a tag that is never outlined (duplicates allowed).
    void AddIgnoreTag(const std::string& tag);
    // Removes the tag's first occurrence.
    void RemoveIgnoreTag(const std::string& tag);
    // Empties the ignored tags.
    void ResetIgnoreTags() { ignoredTags.clear(); }
    // The outlined object, or null.
    engine::GameObject* highlighted() const { return highlighted_.get(); }
    // The delete key's action: takes the outlined object out of the placed objects and destroys it.
    void RemoveHighlighted();

    // Adds the type to the content registry.
    static void Register();

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void Highlight(engine::GameObject* object);
    void ClearHighlight();
    bool Ignored(const engine::GameObject& object) const;
    // True when the key is a mouse button whose latest press went to the UI.
    static bool PressedOnUi(std::string_view key);

    engine::Ref<ObjectPlacer> placer_;
    engine::Ref<ObjectSelector> selector_;
    engine::Ref<engine::GameObject> highlighted_;
    bool active_ = false;
};

} // namespace BuildSystem
