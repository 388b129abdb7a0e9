/*
 * Turns raw mouse and touch input into handler calls on UI objects. Each pressed button or finger
 * has an entry in one shared map, from Press through Move to Release, so several pointers can be
 * down at once. A raycast finds the topmost graphic, and the event goes to the nearest object at
 * or above it with a running handler. Handlers may change the UI or feed in more input, so Press,
 * Move and Release work on copies and update the map before sending.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/DropHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <array>
#include <map>

namespace engine {

namespace {
struct PointerState {
    PointerEventData event;
    bool eligibleForClick = true;
};

struct InputState {
    std::map<int, PointerState> pressed;
    glm::vec2 mousePosition{0.0f};
    std::array<bool, 3> mouseHeld{};
    std::array<bool, 3> pressOnUi{};
    // -1 means that no finger is standing in for the mouse.
    int emulatingFinger = -1;
    bool touchesEmulateMouse = true;
    float dragThreshold = 10.0f;
};

InputState& State()
{
    static InputState state;
    return state;
}

// Button values 0 to 2 become ids -1 to -3, which keeps them apart from finger ids of 0 and up in
// the same map.
int MouseId(PointerButton button) { return -1 - static_cast<int>(button); }

// A running component of the object that implements the handler H, or null.
template <class H> bool Handles(GameObject* object)
{
    for (Component* c : object->components()) {
        // A component that is not a Behaviour has no enabled state and always counts as running.
        auto* behaviour = dynamic_cast<Behaviour*>(c);
        if (dynamic_cast<H*>(c) && (!behaviour || behaviour->isActiveAndEnabled())) return true;
    }
    return false;
}

// The nearest object from start up to its root that handles H, or null.
template <class H> GameObject* HandlerUp(GameObject* start)
{
    for (GameObject* o = start; o; o = o->parentObject())
        if (Handles<H>(o)) return o;
    return nullptr;
}

// Runs the handler H of every running component of the object.
template <class H, class F> void Send(const Ref<GameObject>& target, F call)
{
    if (!target) return;
    for (Component* c : target->components()) {
        auto* handler = dynamic_cast<H*>(c);
        auto* behaviour = dynamic_cast<Behaviour*>(c);
        // Tested for each component just before its call, because an earlier handler in this loop
        // may have destroyed or disabled it.
        if (handler && !c->destroyed() && (!behaviour || behaviour->isActiveAndEnabled())) call(*handler);
    }
}

void Press(int id, PointerButton button, glm::vec2 point)
{
    PointerState state;
    PointerEventData& e = state.event;
    e.pointerId = id;
    e.button = button;
    e.position = point;
    e.pressPosition = point;
    GameObject* hit = EventSystem::Raycast(point);
    e.pressRaycast = hit;
    GameObject* down = HandlerUp<PointerDownHandler>(hit);
    // The nearest down handler wins, and a click handler is taken only when there is none. Release
    // compares this object with the click handler under the pointer, so a down handler on a child
    // of a button keeps the button from being clicked.
    e.pointerPress = down ? down : HandlerUp<PointerClickHandler>(hit);
    e.pointerDrag = HandlerUp<DragHandler>(hit);
    // Stored before the handlers run, so input they feed in finds this press.
    State().pressed[id] = state;
    Send<PointerDownHandler>(Ref<GameObject>(down), [&](PointerDownHandler& h) { h.OnPointerDown(e); });
}

void Move(int id, glm::vec2 point)
{
    auto it = State().pressed.find(id);
    if (it == State().pressed.end()) return;
    // A copy, because a handler may release the pointer and so erase the map entry.
    PointerState state = it->second;
    PointerEventData& e = state.event;
    e.delta = point - e.position;
    e.position = point;
    Ref<GameObject> releasedPress;
    // The distance is measured from the press, so slow movement adds up: with a threshold of 10, a
    // press at (100, 100) starts dragging at (106, 108).
    bool begins = !e.dragging && e.pointerDrag && glm::length(point - e.pressPosition) >= State().dragThreshold;
    if (begins) {
        e.dragging = true;
        // A press on another object than the dragged one ends without a click.
        if (e.pointerPress != e.pointerDrag) {
            // Kept aside because the stored state must already have no pressed object when the up
            // event goes out.
            releasedPress = e.pointerPress;
            e.pointerPress.Reset();
            state.eligibleForClick = false;
        }
    }
    it->second = state;
    Send<PointerUpHandler>(releasedPress, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    // The move that starts a drag sends the begin event and then the first drag event.
    if (begins) Send<BeginDragHandler>(e.pointerDrag, [&](BeginDragHandler& h) { h.OnBeginDrag(e); });
    if (e.dragging) Send<DragHandler>(e.pointerDrag, [&](DragHandler& h) { h.OnDrag(e); });
}

void Release(int id, glm::vec2 point)
{
    if (!State().pressed.contains(id)) return;
    // A release at a new point counts as a move first, so a drag can still start or receive its
    // last step. That move runs handlers, so the entry is looked up again afterwards.
    if (State().pressed[id].event.position != point) Move(id, point);
    auto it = State().pressed.find(id);
    if (it == State().pressed.end()) return;
    PointerState state = it->second;
    // Erased before sending, so a handler can start a new press with the same id without losing it
    // here.
    State().pressed.erase(it);
    PointerEventData& e = state.event;
    Send<PointerUpHandler>(e.pointerPress, [&](PointerUpHandler& h) { h.OnPointerUp(e); });
    GameObject* clickUnder = HandlerUp<PointerClickHandler>(EventSystem::Raycast(point));
    // The click needs press and release on the same handler object. An object that is both pressed
    // and dragged stays eligible, so it can get a click and then the end of its drag.
    if (state.eligibleForClick && e.pointerPress && clickUnder == e.pointerPress.get())
        Send<PointerClickHandler>(e.pointerPress, [&](PointerClickHandler& h) { h.OnPointerClick(e); });
    if (!e.dragging) return;
    // A fresh raycast, since the up and click handlers may have changed what lies under the point.
    GameObject* dropOn = HandlerUp<DropHandler>(EventSystem::Raycast(point));
    Send<DropHandler>(Ref<GameObject>(dropOn), [&](DropHandler& h) { h.OnDrop(e); });
    Send<EndDragHandler>(e.pointerDrag, [&](EndDragHandler& h) { h.OnEndDrag(e); });
}

bool Catches(const Graphic* g, glm::vec2 point)
{
    return g->isActiveAndEnabled() && g->raycastTarget() && CanvasGroup::BlocksRaycastsAt(g->gameObject()) &&
           g->rectTransform()->ContainsScreenPoint(point) && !ScrollRect::ClipsOut(g->gameObject(), point);
}
} // namespace

std::vector<GameObject*> EventSystem::RaycastAll(glm::vec2 point)
{
    std::vector<GameObject*> hits;
    std::vector<Canvas*> canvases;
    Canvas::RootCanvasesInDrawOrder(canvases);
    // Both loops run backwards through draw order, so the topmost graphic comes first.
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        auto graphics = (*c)->gameObject()->GetComponentsInChildren<Graphic>();
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g)
            if (Catches(*g, point) && (hits.empty() || hits.back() != (*g)->gameObject())) hits.push_back((*g)->gameObject());
    }
    return hits;
}

GameObject* EventSystem::Raycast(glm::vec2 point)
{
    auto hits = RaycastAll(point);
    return hits.empty() ? nullptr : hits.front();
}

void EventSystem::MouseDown(glm::vec2 point, PointerButton button)
{
    State().mousePosition = point;
    State().mouseHeld[static_cast<std::size_t>(button)] = true;
    // Recorded before Press, whose handlers could change what is under the point.
    State().pressOnUi[static_cast<std::size_t>(button)] = Raycast(point) != nullptr;
    Press(MouseId(button), button, point);
}

// Clears what an earlier press of this button left behind, so pressedOnUi does not report it for
// this one.
void EventSystem::MouseDownUnseen(PointerButton button) { State().pressOnUi[static_cast<std::size_t>(button)] = false; }

bool EventSystem::pressedOnUi(PointerButton button) { return State().pressOnUi[static_cast<std::size_t>(button)]; }

void EventSystem::MouseMove(glm::vec2 point)
{
    State().mousePosition = point;
    // Move ignores ids with no press, so every button can be offered the point.
    for (PointerButton b : {PointerButton::Left, PointerButton::Right, PointerButton::Middle}) Move(MouseId(b), point);
}

void EventSystem::MouseUp(glm::vec2 point, PointerButton button)
{
    State().mousePosition = point;
    State().mouseHeld[static_cast<std::size_t>(button)] = false;
    Release(MouseId(button), point);
}

void EventSystem::Click(glm::vec2 point, PointerButton button)
{
    MouseDown(point, button);
    MouseUp(point, button);
}

void EventSystem::TouchBegan(int finger, glm::vec2 point)
{
    InputState& s = State();
    // Only one finger at a time plays the mouse; a second one still presses UI but leaves the
    // mouse position alone.
    if (s.touchesEmulateMouse && s.emulatingFinger < 0) {
        s.emulatingFinger = finger;
        s.mousePosition = point;
        s.mouseHeld[0] = true;
    }
    Press(finger, PointerButton::Left, point);
}

void EventSystem::TouchMoved(int finger, glm::vec2 point)
{
    if (State().emulatingFinger == finger) State().mousePosition = point;
    Move(finger, point);
}

void EventSystem::TouchEnded(int finger, glm::vec2 point)
{
    InputState& s = State();
    // Tests the finger, not the setting, so switching emulation off during a touch still lets go
    // of the held button.
    if (s.emulatingFinger == finger) {
        s.emulatingFinger = -1;
        s.mousePosition = point;
        s.mouseHeld[0] = false;
    }
    Release(finger, point);
}

void EventSystem::TextInput(const std::string& text) { textEntered().Raise(text); }

Event<const std::string&>& EventSystem::textEntered()
{
    static Event<const std::string&> event;
    return event;
}

void EventSystem::Backspace() { backspacePressed().Raise(); }

Event<>& EventSystem::backspacePressed()
{
    static Event<> event;
    return event;
}

glm::vec2 EventSystem::mousePosition() { return State().mousePosition; }

bool EventSystem::mouseButtonHeld(PointerButton button) { return State().mouseHeld[static_cast<std::size_t>(button)]; }

void EventSystem::SetTouchesEmulateMouse(bool emulate) { State().touchesEmulateMouse = emulate; }

float EventSystem::dragThreshold() { return State().dragThreshold; }

// Negative distances become 0, and then the first move after a press on a draggable object starts
// the drag.
void EventSystem::SetDragThreshold(float pixels) { State().dragThreshold = std::max(0.0f, pixels); }

} // namespace engine
