#pragma once

// The fighter stat a faction bonus raises.
enum class BattleStatType { Health = 0, Attack = 1, Speed = 2, Evasion = 3 };
