#pragma once
#include "engine/ui/UiElementInfo.h"

#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class GameObject;

// Headless view of the UI: what is on screen and a way to press it, as a player would.
class UiInspector {
public:
    // The visible elements (active, enabled, on an enabled screen-space root canvas, seen with alpha above 0) with their
    // bounds on the screen, in draw order.
    static std::vector<UiElementInfo> VisibleElements();
    // As above, with the elements that lie off the screen: what a screen large enough would show.
    static std::vector<UiElementInfo> ShownElements();
    // The elements on world-space canvases shown as above (a sign's text), with their bounds in their canvas's
    // units from its pivot; whether a camera sees them is the camera's matter. Pointer input never reaches them.
    static std::vector<UiElementInfo> WorldElements();
    // One line per visible element: path [Type] "text" (a control not usable now is marked "(disabled)").
    static std::string Describe();
    // The object at a path of names from a scene root, or null.
    static GameObject* Find(const std::string& path);
    // Clicks the middle of the visible element at the path through the pointer input, so a blocker or
    // another element on top takes the click; false (with a warning line) when it is not visible,
    // not usable, or covered.
    static bool Press(const std::string& path);
    // Drags from the middle of the visible element at the path to a screen point through the pointer
    // input (press, two moves, release); false (with a warning line) when it is not visible or covered.
    static bool Drag(const std::string& fromPath, glm::vec2 to);
    // As above, to the middle of the element at the second path.
    static bool Drag(const std::string& fromPath, const std::string& toPath);
};

} // namespace engine
