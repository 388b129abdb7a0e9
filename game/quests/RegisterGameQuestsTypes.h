#pragma once

// Adds the types of game/quests to the content registry; called once, before any content is read.
void RegisterGameQuestsTypes();
