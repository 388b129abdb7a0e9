#pragma once

// How a shake moves an object along one axis.
enum class ShakeAxisMode { None = 0, Sin = 1, Cos = 2 };
