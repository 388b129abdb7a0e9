#pragma once

// What an NPC is doing: standing (its path agent off) or walking to its move target.
enum class NPCState { Idle = 0, Walk = 1 };
