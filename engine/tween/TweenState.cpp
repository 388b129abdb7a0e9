/*
 * Finds a tween's owner and creates its callbacks on demand.
 */
#include "engine/tween/TweenState.h"

#include "engine/core/Component.h"

namespace engine {

const GameObject* TweenState::owner() const
{
    Object* o = target.get();
    if (!o) return nullptr;
    // Values and calls target the owner itself; other kinds target one of its components.
    return kind == Kind::Value || kind == Kind::Call ? static_cast<const GameObject*>(o) : static_cast<Component*>(o)->gameObject();
}

TweenCallbacks& TweenState::callbacks()
{
    if (!callbacks_) callbacks_ = std::make_unique<TweenCallbacks>();
    return *callbacks_;
}

} // namespace engine
