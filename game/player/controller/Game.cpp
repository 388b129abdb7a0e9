/*
 * Makes the most recently created Game the shared instance and keeps its object across scene
 * loads.
 */
#include "game/player/controller/Game.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"

namespace Trekkor {

void Game::OnCreate()
{
    instance_ = this;
    // Detached first, so that persistence does not depend on a parent.
    if (gameObject()->parentObject()) transform()->SetParent(nullptr, true);
    engine::SceneManager::MakePersistent(gameObject());
}

void Game::Register() { engine::TypeRegistry::Component<Game>("Trekkor::Game"); }

} // namespace Trekkor
