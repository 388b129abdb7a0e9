#pragma once

// Adds the types of game/core to the content registry; called once, before any content is read.
void RegisterGameCoreTypes();
// The groups it is made of, one per file.
void RegisterItemDataTypes();
void RegisterServiceTypes();
void RegisterUtilityTypes();
