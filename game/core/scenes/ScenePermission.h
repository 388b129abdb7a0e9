#pragma once

// How a list of scene names is read: BlackList forbids the listed scenes, WhiteList allows only them.
enum class ScenePermission { BlackList = 0, WhiteList = 1 };
