/*
 * Empty defaults let a manager override only loading or only collecting.
 */
#include "game/interface/SaveParticipant.h"

void SaveParticipant::LoadFrom(const SavedModel&) {}

void SaveParticipant::CollectInto(SavedModel&) {}
