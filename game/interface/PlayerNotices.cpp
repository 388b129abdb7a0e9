/*
 * Empty defaults, so an implementation without popups or notice windows need not override them.
 */
#include "game/interface/PlayerNotices.h"

void PlayerNotices::AddPopupText(const std::string&, const std::string&) {}

void PlayerNotices::ShowNoticeWindow(const std::string&) {}
