#pragma once

// Adds every engine and game type to the content registry, layer by layer from the bottom; later calls do nothing.
void RegisterAllTypes();
