/*
 * Tints a slot's background by state and sets its picture; an unassigned image makes its setter do
 * nothing.
 */
#include "game/minigames/battle/BattleMonsterIconUI.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"

void BattleMonsterIconUI::Register()
{
    engine::TypeRegistry::Component<BattleMonsterIconUI>("BattleMonsterIconUI")
        .Field("bg", &BattleMonsterIconUI::bg)
        .Field("icon", &BattleMonsterIconUI::icon)
        .Field("bgIdleColor", &BattleMonsterIconUI::bgIdleColor)
        .Field("bgActiveColor", &BattleMonsterIconUI::bgActiveColor)
        .Field("bgDeadColor", &BattleMonsterIconUI::bgDeadColor);
}

void BattleMonsterIconUI::SetBG(int state)
{
    if (!bg) return;
    // Values other than 1 and 0 fall through to the dead color, as does the -1 that the battle
    // manager passes.
    bg->SetColor(state == 1 ? bgActiveColor : state == 0 ? bgIdleColor : bgDeadColor);
}

void BattleMonsterIconUI::SetIcon(const engine::Sprite& sprite)
{
    if (icon) icon->SetSprite(sprite);
}
