#pragma once

// Adds the basketball game's types to the content registry.
void RegisterBasketballTypes();
