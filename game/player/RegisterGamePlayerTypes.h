#pragma once

// Adds the types of game/player to the content registry; called once, before any content is read.
void RegisterGamePlayerTypes();
// The groups it is made of, one per file.
void RegisterHeldObjectTypes();
