#include "game/interface/SaveParticipant.h"

#include "game/interface/SaveParticipants.h"

SaveParticipant::~SaveParticipant() { SaveParticipants::LeaveAll(this); }

void SaveParticipant::LoadFrom(const SavedModel&) {}

void SaveParticipant::CollectInto(SavedModel&) {}
