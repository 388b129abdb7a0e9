#pragma once

// Adds the treasure hunt types to the content registry.
void RegisterTreasureHuntTypes();
