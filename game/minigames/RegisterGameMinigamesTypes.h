#pragma once

// Adds the types of game/minigames to the content registry; called once, before any content is read.
void RegisterGameMinigamesTypes();
