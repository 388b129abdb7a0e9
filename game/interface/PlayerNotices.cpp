#include "game/interface/PlayerNotices.h"

namespace {

PlayerNotices* registered = nullptr;

} // namespace

void PlayerNotices::Register(PlayerNotices* notices) { registered = notices; }

PlayerNotices* PlayerNotices::Registered() { return registered; }
