#include "game/interface/PlayerNotices.h"

namespace {

PlayerNotices* registered = nullptr;

} // namespace

void PlayerNotices::AddPopupText(const std::string&, const std::string&) {}

void PlayerNotices::ShowNoticeWindow(const std::string&) {}

void PlayerNotices::Register(PlayerNotices* notices) { registered = notices; }

PlayerNotices* PlayerNotices::Registered() { return registered; }
