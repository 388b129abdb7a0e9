#pragma once

// Where a preset's start or end value comes from: the object or the preset.
enum class LTValueSource { Object = 0, Custom = 1 };
