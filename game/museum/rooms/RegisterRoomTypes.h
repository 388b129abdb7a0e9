#pragma once

// Adds the museum room types to the content registry.
void RegisterRoomTypes();
