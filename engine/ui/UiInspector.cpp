/*
 * Lists the UI as text entries and drives it by path through the event system. Collect walks down
 * from the canvases and asks the local Describe for an entry per object; the public listings
 * differ in which canvases they start from and whether off-screen elements count. Press and Drag
 * resolve a path with Find, then check the object against a fresh VisibleElements listing and a
 * raycast before they send pointer events. Nothing is cached between calls, so each answer
 * reflects the scene at that moment.
 */
#include "engine/ui/UiInspector.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Label.h"
#include "engine/ui/RaycastBlocker.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

#include <algorithm>
#include <typeindex>

#include <fmt/format.h>

namespace engine {

namespace {
std::string PathOf(const GameObject* object)
{
    std::string path = object->name();
    // Builds the path from the leaf upward, "Ok", then "Panel/Ok", then "Canvas/Panel/Ok", which
    // is the form Find takes apart again.
    for (const GameObject* o = object->parentObject(); o; o = o->parentObject()) path = o->name() + "/" + path;
    return path;
}

// The texts of the visible labels on and below the object, joined by spaces.
std::string LabelsBelow(const GameObject* object)
{
    std::string text;
    for (Label* label : object->GetComponentsInChildren<Label>())
        if (label->isActiveAndEnabled() && label->visibleAlpha() > 0.0f) {
            // Empty labels are skipped before the space is added, so "Buy", "" and "10" give "Buy
            // 10" with a single space.
            std::string plain = label->plainText();
            if (plain.empty()) continue;
            if (!text.empty()) text += " ";
            text += plain;
        }
    return text;
}

// The bounds of the element's rect on the screen.
Rect ScreenBounds(const RectTransform* rect)
{
    auto corners = rect->screenCorners();
    // Folding in all the corners, instead of trusting two of them, keeps the box right for a
    // rotated rect.
    glm::vec2 low = corners[0], high = corners[0];
    for (glm::vec2 c : corners) {
        low = glm::min(low, c);
        high = glm::max(high, c);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// True when some part of the bounds lies on the screen and they have an area.
bool OnScreen(const Rect& bounds)
{
    glm::vec2 screen = Screen::size();
    // The comparisons are strict, so touching an edge is not enough: x = -50 with width 60 ends at
    // 10 and counts, with width 50 it ends at 0 and does not.
    return bounds.width > 0.0f && bounds.height > 0.0f && bounds.xMax() > 0.0f && bounds.yMax() > 0.0f && bounds.x < screen.x &&
           bounds.y < screen.y;
}

// The element's entry, or nullopt when it has nothing visible to list (off the screen too, unless offScreen).
std::optional<UiElementInfo> Describe(GameObject* object, bool offScreen)
{
    const Rect bounds = ScreenBounds(RectTransform::Of(object));
    // offScreen lifts only the screen test; a transparent group or a scroll rect that hides the
    // whole element still removes it.
    if (CanvasGroup::AlphaAt(object) <= 0.0f || (!offScreen && !OnScreen(bounds)) || ScrollRect::HidesWhole(object)) return std::nullopt;
    UiElementInfo info{PathOf(object), "", "", false, bounds};
    // A control takes precedence over the graphics on the same object. A disabled one is passed
    // over, and the object may then still be listed by a graphic below.
    if (auto* selectable = object->GetComponent<Selectable>(); selectable && selectable->isActiveAndEnabled()) {
        // typeid on the dereferenced pointer gives the run-time class, so the entry says "Button"
        // or "Toggle" and not the base type.
        info.type = TypeRegistry::NameOf(std::type_index(typeid(*selectable)));
        info.interactable = selectable->IsInteractable();
        // A switched-on toggle labelled "Sound" reads "[x] Sound"; a slider at 0.5 reads "0.5",
        // and at 1 it reads "1".
        if (auto* toggle = dynamic_cast<Toggle*>(selectable)) info.text = (toggle->isOn() ? "[x] " : "[ ] ") + LabelsBelow(object);
        else if (auto* slider = dynamic_cast<Slider*>(selectable)) info.text = fmt::format("{:g}", slider->value());
        else info.text = LabelsBelow(object);
        return info;
    }
    for (Graphic* g : object->GetComponents<Graphic>()) {
        // A blocker is listed whatever its own alpha, because it matters for pointer input even
        // when nothing of it is seen.
        bool blocker = dynamic_cast<RaycastBlocker*>(g) != nullptr;
        if (!g->isActiveAndEnabled() || (!blocker && g->visibleAlpha() <= 0.0f)) continue;
        info.type = TypeRegistry::NameOf(std::type_index(typeid(*g)));
        if (auto* label = dynamic_cast<Label*>(g)) info.text = label->plainText();
        // The first graphic that qualifies ends the search, so an object yields at most one entry.
        return info;
    }
    return std::nullopt;
}

void Collect(GameObject* object, bool offScreen, std::vector<UiElementInfo>& out)
{
    // Returning here drops the whole subtree, while an object that merely has no entry of its own
    // still has its children visited.
    if (object->destroyed() || !object->activeInHierarchy()) return;
    // The parent goes in before its children, which keeps the list in draw order within a canvas.
    if (auto info = Describe(object, offScreen)) out.push_back(std::move(*info));
    for (Transform* child : object->transform()->children()) Collect(child->gameObject(), offScreen, out);
}

std::vector<UiElementInfo> CollectAll(void (*canvasesOf)(std::vector<Canvas*>&), bool offScreen)
{
    std::vector<UiElementInfo> out;
    std::vector<Canvas*> canvases;
    canvasesOf(canvases);
    for (Canvas* canvas : canvases) Collect(canvas->gameObject(), offScreen, out);
    return out;
}

std::vector<Scene*> AllScenes()
{
    // auto makes a copy, so adding the persistent scene leaves the manager's own list alone. It
    // comes last, so Find prefers an active match in a loaded scene.
    auto scenes = SceneManager::loadedScenes();
    scenes.push_back(SceneManager::persistentScene());
    return scenes;
}
} // namespace

std::vector<UiElementInfo> UiInspector::VisibleElements() { return CollectAll(Canvas::RootCanvasesInDrawOrder, false); }

std::vector<UiElementInfo> UiInspector::ShownElements() { return CollectAll(Canvas::RootCanvasesInDrawOrder, true); }

std::vector<UiElementInfo> UiInspector::WorldElements() { return CollectAll(Canvas::WorldCanvases, true); }

std::string UiInspector::Describe()
{
    std::string text;
    for (const UiElementInfo& e : VisibleElements()) {
        // Only these four type names can be marked; a control registered under another name is
        // printed without "(disabled)".
        bool control = e.type == "Button" || e.type == "Toggle" || e.type == "Slider" || e.type == "Dropdown";
        text += fmt::format("{} [{}] \"{}\"{}\n", e.path, e.type, e.text, control && !e.interactable ? " (disabled)" : "");
    }
    return text;
}

GameObject* UiInspector::Find(const std::string& path)
{
    auto slash = path.find('/');
    // "Canvas/Panel/Ok" splits into the root name "Canvas" and the rest "Panel/Ok". Without a
    // slash the count is npos, and the whole path is the root name.
    std::string rootName = path.substr(0, slash);
    GameObject* fallback = nullptr;
    for (Scene* scene : AllScenes())
        for (GameObject* root : scene->rootObjects()) {
            if (root->destroyed() || root->name() != rootName) continue;
            Transform* found = slash == std::string::npos ? root->transform() : root->transform()->Find(path.substr(slash + 1));
            if (!found || found->destroyed()) continue;
            // Names can repeat, so an active match wins at once, while the first inactive one is
            // only remembered and returned if no active one turns up.
            if (found->gameObject()->activeInHierarchy()) return found->gameObject();
            if (!fallback) fallback = found->gameObject();
        }
    return fallback;
}

namespace {
// The middle of the rect in screen pixels.
glm::vec2 Middle(const RectTransform* rect)
{
    auto corners = rect->screenCorners();
    // Averages two opposite corners: (100, 40) and (300, 100) give (200, 70).
    return (corners[0] + corners[2]) * 0.5f;
}

// True when the object is listed as visible; else a warning line.
bool Visible(GameObject* object, const std::string& path, const char* what)
{
    auto visible = UiInspector::VisibleElements();
    // Entries carry no object pointer, so the match goes by full path, rebuilt from the object
    // itself.
    if (std::none_of(visible.begin(), visible.end(), [&](const UiElementInfo& e) { return e.path == PathOf(object); })) {
        Log::Warning("'{}' is not visible; it cannot be {}", path, what);
        return false;
    }
    return true;
}

// True when the object takes the pointer at its middle; else a warning line.
bool Uncovered(GameObject* object, const std::string& path)
{
    GameObject* top = EventSystem::Raycast(Middle(RectTransform::Of(object)));
    // A hit below the object counts as its own, since the topmost thing at a button's middle may
    // be its label.
    if (!top || !top->transform()->IsChildOf(object->transform())) {
        Log::Warning("'{}' is covered by '{}'", path, top ? PathOf(top) : std::string("nothing that takes pointer input"));
        return false;
    }
    return true;
}
} // namespace

bool UiInspector::Press(const std::string& path)
{
    GameObject* object = Find(path);
    auto* control = object ? object->GetComponent<Selectable>() : nullptr;
    if (!control) {
        Log::Warning("no UI control at '{}' to press", path);
        return false;
    }
    // The checks run from visibility to usability to cover, so the warning names the first
    // obstacle met.
    if (!Visible(object, path, "pressed")) return false;
    if (!control->IsInteractable()) {
        Log::Warning("'{}' cannot be used now", path);
        return false;
    }
    if (!Uncovered(object, path)) return false;
    EventSystem::Click(Middle(control->rectTransform()));
    // True means that the click was sent, not that a handler acted on it.
    return true;
}

bool UiInspector::Drag(const std::string& fromPath, glm::vec2 to)
{
    GameObject* object = Find(fromPath);
    // A RectTransform is enough here; unlike Press, a drag does not ask for a Selectable.
    if (!object || !object->GetComponent<RectTransform>()) {
        Log::Warning("no UI element at '{}' to drag", fromPath);
        return false;
    }
    if (!Visible(object, fromPath, "dragged") || !Uncovered(object, fromPath)) return false;
    const glm::vec2 from = Middle(RectTransform::Of(object));
    EventSystem::MouseDown(from);
    // The halfway point makes the pointer travel: from (100, 100) to (300, 200) it passes (200,
    // 150) before it arrives and is released.
    EventSystem::MouseMove((from + to) * 0.5f);
    EventSystem::MouseMove(to);
    EventSystem::MouseUp(to);
    return true;
}

bool UiInspector::Drag(const std::string& fromPath, const std::string& toPath)
{
    GameObject* target = Find(toPath);
    if (!target || !target->GetComponent<RectTransform>()) {
        Log::Warning("no UI element at '{}' to drag onto", toPath);
        return false;
    }
    // The target is reduced to a point, so the visibility and cover checks in the other overload
    // concern the dragged element alone.
    return Drag(fromPath, Middle(RectTransform::Of(target)));
}

} // namespace engine
