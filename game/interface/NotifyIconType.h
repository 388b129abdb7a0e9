#pragma once

// The kind of a gain in the obtained-item feed; it picks the row's background and default icon.
enum class NotifyIconType { Item = 0, General = 1, LP = 2, Crystal = 3, Other = 4 };
