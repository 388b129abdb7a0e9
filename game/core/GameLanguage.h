#pragma once

// The languages every player-facing text exists in; the saved record holds the number.
enum class GameLanguage { English = 0, Indonesia = 1 };
