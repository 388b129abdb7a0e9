#include "game/minigames/RegisterGameMinigamesTypes.h"

#include "game/minigames/host/MinigameManager.h"

void RegisterGameMinigamesTypes() { MinigameManager::Register(); }
