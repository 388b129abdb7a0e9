#pragma once

// The title kind of a paged popup window.
enum class PopUpWindowType { Notice = 0, Alert = 1, Success = 2, Tutorial = 3 };
