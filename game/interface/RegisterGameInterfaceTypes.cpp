/*
 * Forwards to RewardData, which adds itself to the content registry.
 */
#include "game/interface/RegisterGameInterfaceTypes.h"

#include "game/interface/RewardData.h"

void RegisterGameInterfaceTypes() { RewardData::Register(); }
