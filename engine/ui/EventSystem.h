#pragma once
#include "engine/core/Event.h"
#include "engine/ui/PointerButton.h"

#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

class GameObject;

// Delivers pointer input to the UI. A raycast finds the top-most element under a screen point:
// root canvases from the highest sorting order down, within one the last drawn first, among enabled
// graphics with raycastTarget on objects active in the hierarchy whose canvas groups all block
// raycasts, and not cut away by a scroll view above them. Down goes to the nearest object up from
// the hit that handles it; click goes to the nearest click handler up from the hit if it is also
// under the pointer at release; a move past the drag threshold while pressed begins a drag on the
// nearest drag handler (a press on another object is then released without a click), then drag
// follows; at the release the nearest drop handler up from the element under the pointer gets the
// drop, then the dragged object gets the end drag. Each mouse button and each finger is its own
// pointer; the first finger down also drives the emulated mouse.
class EventSystem {
public:
    // Every raycast target under the point, top-most first.
    static std::vector<GameObject*> RaycastAll(glm::vec2 point);
    // The top-most raycast target under the point, or null.
    static GameObject* Raycast(glm::vec2 point);
    // True when a raycast target lies under the point.
    static bool IsPointerOverUi(glm::vec2 point) { return Raycast(point) != nullptr; }

    // A mouse button goes down at a point.
    static void MouseDown(glm::vec2 point, PointerButton button = PointerButton::Left);
    // The mouse moves to a point (dragging with every button held).
    static void MouseMove(glm::vec2 point);
    // A mouse button goes down where the UI does not see it (under a locked cursor): a press of the world.
    static void MouseDownUnseen(PointerButton button);
    // True when the mouse button's latest press went down on a raycast target, so it belongs to the UI alone.
    static bool pressedOnUi(PointerButton button);
    // A mouse button comes up at a point.
    static void MouseUp(glm::vec2 point, PointerButton button = PointerButton::Left);
    // A mouse click: down and up at the same point.
    static void Click(glm::vec2 point, PointerButton button = PointerButton::Left);
    // A finger touches the screen.
    static void TouchBegan(int finger, glm::vec2 point);
    // A finger moves.
    static void TouchMoved(int finger, glm::vec2 point);
    // A finger leaves the screen.
    static void TouchEnded(int finger, glm::vec2 point);

    // Text the player typed (UTF-8); raised to whatever edits text.
    static void TextInput(const std::string& text);
    // Raised with each piece of typed text.
    static Event<const std::string&>& textEntered();
    // The backspace key went down (or repeats while held); raised to whatever edits text.
    static void Backspace();
    // Raised at each backspace.
    static Event<>& backspacePressed();

    // The mouse position (or the emulating finger's).
    static glm::vec2 mousePosition();
    // True while the mouse button (or, for Left, the emulating finger) is held.
    static bool mouseButtonHeld(PointerButton button);
    // Whether the first finger down also acts as the left mouse button (on by default).
    static void SetTouchesEmulateMouse(bool emulate);
    // Pixels a pressed pointer must move before a drag begins (10 by default).
    static float dragThreshold();
    // Sets the drag threshold (0 or more).
    static void SetDragThreshold(float pixels);
};

} // namespace engine
