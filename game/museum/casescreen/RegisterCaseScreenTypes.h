#pragma once

// Adds the display case screen's types to the content registry.
void RegisterCaseScreenTypes();
