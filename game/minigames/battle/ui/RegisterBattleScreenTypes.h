#pragma once

// Adds the battle screen types to the content registry.
void RegisterBattleScreenTypes();
