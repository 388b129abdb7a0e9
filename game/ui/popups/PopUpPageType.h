#pragma once

// The layout of one page of a popup window.
enum class PopUpPageType { TextOnly = 0, ImageOnly = 1, TextandImage = 2 };
