#pragma once

// Adds the combination altar's component types to the content registry.
void RegisterCombineTypes();
