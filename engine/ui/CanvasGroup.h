#pragma once
#include "engine/core/Behaviour.h"

namespace engine {

// Alpha, interactivity and raycast blocking for a whole subtree; enabled groups on the way to the
// root multiply their alphas, and any one of them can switch interaction or raycasts off. The layout
// below a group at alpha 0 is left alone until the group shows it again; it is laid out at once then.
class CanvasGroup final : public Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();
    // The group's own alpha, 0..1.
    float alpha() const { return alpha_; }
    // Sets the alpha (clamped to 0..1).
    void SetAlpha(float alpha);
    // Whether selectables below may be used.
    bool interactable() const { return interactable_; }
    // Sets whether selectables below may be used.
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    // Whether graphics below receive pointer events.
    bool blocksRaycasts() const { return blocksRaycasts_; }
    // Sets whether graphics below receive pointer events.
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

    // Product of the alphas of the enabled groups on the object and its ancestors.
    static float AlphaAt(const GameObject* object);
    // False when an enabled group on the object or its ancestors is not interactable.
    static bool InteractableAt(const GameObject* object);
    // False when an enabled group on the object or its ancestors does not block raycasts.
    static bool BlocksRaycastsAt(const GameObject* object);

    void OnFieldWritten() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Lays out the subtree now unless it is hidden (what was left out while it was), and marks the canvas's layout dirty.
    void Relayout() const;

    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

} // namespace engine
