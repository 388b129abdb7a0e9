#pragma once

// Adds the types of game/museum to the content registry; called once, before any content is read.
void RegisterGameMuseumTypes();
