#pragma once

// Adds the museum visitors' types to the content registry.
void RegisterVisitorTypes();
