#pragma once

// Adds the story components and records to the content registry.
void RegisterStoryTypes();
