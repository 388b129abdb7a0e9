/*
 * Gathers the visitor types' registration into one call, with the two plain records ahead of the
 * spawner, whose fields hold lists of them.
 */
#include "game/museum/visitors/RegisterVisitorTypes.h"

#include "game/museum/visitors/CustomerScript.h"
#include "game/museum/visitors/CustomerSpawnerScript.h"
#include "game/museum/visitors/OnTriggerOpenCloseMuseum.h"
#include "game/museum/visitors/RatingBasedCustomer.h"
#include "game/museum/visitors/StoreInitialWaypoints.h"

void RegisterVisitorTypes()
{
    RatingBasedCustomer::Register();
    StoreInitialWaypoints::Register();
    CustomerScript::Register();
    CustomerSpawnerScript::Register();
    OnTriggerOpenCloseMuseum::Register();
}
