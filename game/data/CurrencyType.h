#pragma once

// The two balances of the game manager.
enum class CurrencyType { Lp = 0, Crystal = 1 };
