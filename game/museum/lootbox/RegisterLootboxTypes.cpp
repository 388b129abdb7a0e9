/*
 * Adds the lootbox component types to the content registry in one call. CaseController is
 * registered before GenericCaseController and LootboxController, which both name it as their base.
 */
#include "game/museum/lootbox/RegisterLootboxTypes.h"

#include "game/museum/lootbox/CaseController.h"
#include "game/museum/lootbox/CaseItemBase.h"
#include "game/museum/lootbox/CaseOpeningVisualController.h"
#include "game/museum/lootbox/ClaimPanel.h"
#include "game/museum/lootbox/GenericCaseController.h"
#include "game/museum/lootbox/LootboxConfig.h"
#include "game/museum/lootbox/LootboxController.h"
#include "game/museum/lootbox/OnTriggerOpenLootbox.h"

void RegisterLootboxTypes()
{
    Brimlode::Spinvault::CaseItemBase::Register();
    Brimlode::Spinvault::CaseOpeningVisualController::Register();
    Brimlode::Spinvault::Base::CaseController::Register();
    Brimlode::Spinvault::GenericCaseController::Register();
    // The base of this type, OpenClosePopUp, is not registered by this function, and neither is
    // TriggerEventBaseClass, the base of OnTriggerOpenLootbox.
    ClaimPanel::Register();
    LootboxController::Register();
    LootboxConfig::Register();
    OnTriggerOpenLootbox::Register();
}
