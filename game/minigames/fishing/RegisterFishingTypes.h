#pragma once

// Adds fishing's types to the content registry.
void RegisterFishingTypes();
