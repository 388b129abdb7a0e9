#include "game/interface/SaveParticipant.h"

#include "game/interface/SaveParticipants.h"

SaveParticipant::~SaveParticipant() { SaveParticipants::LeaveAll(this); }

void SaveParticipant::LoadFromStore(OfflineDataManager&) {}

void SaveParticipant::CollectIntoStore(OfflineDataManager&) {}
