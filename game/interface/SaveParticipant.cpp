#include "game/interface/SaveParticipant.h"

void SaveParticipant::LoadFromStore(OfflineDataManager&) {}

void SaveParticipant::CollectIntoStore(OfflineDataManager&) {}
