#pragma once

// Adds the types of game/interface to the content registry; called once, before any content is read.
void RegisterGameInterfaceTypes();
