/*
 * Supplies the default test, which accepts any arguments, and registers the shared base type.
 */
#include "game/quests/steps/BaseQuestExecution.h"

#include "engine/content/TypeRegistry.h"

bool BaseQuestExecution::CanExecute(const Args&) const { return true; }

void BaseQuestExecution::Register() { engine::TypeRegistry::Record<BaseQuestExecution>("BaseQuestExecution"); }
