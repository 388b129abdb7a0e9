/*
 * Holds one unowned pointer; the last registered implementation wins, and null clears it.
 */
#include "game/interface/QuestClaims.h"

namespace {

QuestClaims* registered = nullptr;

} // namespace

void QuestClaims::Register(QuestClaims* implementation) { registered = implementation; }

QuestClaims* QuestClaims::Registered() { return registered; }
