#pragma once

// Adds the types of game/data to the content registry; called once, first, before any content is read.
void RegisterGameDataTypes();
