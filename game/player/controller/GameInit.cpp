/*
 * Loads the "Game" template and instantiates it once per call; when the template is missing, it
 * logs an error and creates nothing.
 */
#include "game/player/controller/GameInit.h"

#include "engine/content/Assets.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"

namespace Trekkor {

void GameInit::Init()
{
    auto game = engine::Assets::LoadTemplate("Game");
    if (!game) {
        engine::Log::Error("the \"Game\" template cannot be found among the assets loaded by path");
        return;
    }
    game->Instantiate();
}

} // namespace Trekkor
