#pragma once

// Adds the types of game/ui to the content registry; called once, before any content is read.
void RegisterGameUiTypes();
// The groups it is made of, one per file.
void RegisterSceneLoadTypes();
void RegisterScreenTypes();
void RegisterRewardTypes();
