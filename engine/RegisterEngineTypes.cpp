/*
 * Fills the type registry by calling each engine module's own registration in a fixed order, then
 * adds GameObject itself with its SetActive method. A static flag makes repeated calls harmless.
 */
#include "engine/RegisterEngineTypes.h"

#include "engine/animation/RegisterAnimationTypes.h"
#include "engine/audio/RegisterAudioTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/input/RegisterInputTypes.h"
#include "engine/nav/RegisterNavTypes.h"
#include "engine/physics/RegisterPhysicsTypes.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/timeline/RegisterTimelineTypes.h"
#include "engine/tween/RegisterTweenTypes.h"
#include "engine/ui/RegisterUiTypes.h"

namespace engine {

void RegisterEngineTypes()
{
    static bool registered = false;
    if (registered) return;
    // Set before the modules run, so a nested call would return at once instead of registering
    // twice.
    registered = true;
    RegisterAnimationTypes();
    RegisterPhysicsTypes();
    RegisterNavTypes();
    RegisterInputTypes();
    RegisterAudioTypes();
    RegisterUiTypes();
    RegisterTweenTypes();
    RegisterRenderTypes();
    RegisterTimelineTypes();
    TypeRegistry::Object<GameObject>("GameObject").Method("SetActive", &GameObject::SetActive);
}

} // namespace engine
