#pragma once

// Adds the types of game/items to the content registry; called once, before any content is read.
void RegisterGameItemsTypes();
