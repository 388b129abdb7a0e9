/*
 * Fills a tile from a monster ID and a tier: the pair is stored, the monster is looked up from it,
 * and three pictures and a numeral follow. Element and faction pictures are read from the battle
 * screen found among the tile's parents, so the tile has to sit under that screen before it is
 * filled.
 */
#include "game/minigames/battle/ui/UIBattleMonsterSelectionTile.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/MonsterDataItem.h"
#include "game/minigames/battle/ui/UIBattleMonster.h"
#include "game/ui/widgets/ButtonWithSound.h"

#include <array>

namespace {

// A picture in white, or nothing without a sprite.
void ShowPicture(engine::Image* image, const engine::Sprite& sprite)
{
    if (!image) return;
    image->SetSprite(sprite);
    // A tile can be filled again, so an empty sprite also turns the image fully transparent, and
    // the next real sprite brings it back to white.
    image->SetColor(sprite.empty() ? glm::vec4(0.0f) : glm::vec4(1.0f));
}

} // namespace

void UIBattleMonsterSelectionTile::Register()
{
    engine::TypeRegistry::Component<UIBattleMonsterSelectionTile>("UIBattleMonsterSelectionTile")
        .Field("btn", &UIBattleMonsterSelectionTile::btn)
        .Field("monsterImg", &UIBattleMonsterSelectionTile::monsterImg)
        .Field("elementImg", &UIBattleMonsterSelectionTile::elementImg)
        .Field("factionImg", &UIBattleMonsterSelectionTile::factionImg)
        .Field("tierText", &UIBattleMonsterSelectionTile::tierText)
        .Field("monsterCaptured", &UIBattleMonsterSelectionTile::monsterCaptured);
}

std::string UIBattleMonsterSelectionTile::TierText(int tier)
{
    static const std::array<const char*, 6> numerals = {"-", "I", "II", "III", "IV", "V"};
    // Tier 3 gives "III"; 6 and -1 fall outside the array and come out as "6" and "-1".
    if (tier >= 0 && tier < static_cast<int>(numerals.size())) return numerals[static_cast<std::size_t>(tier)];
    return std::to_string(tier);
}

void UIBattleMonsterSelectionTile::SetData(const std::string& monsterID, int tier)
{
    monsterCaptured = MonsterCaptured(monsterID, tier);
    // The lookup reads the pair stored just above, so the order matters. An unknown ID blanks all
    // three pictures, yet the tier is still written.
    monsterData_ = monsterCaptured.MonsterData();
    const UIBattleMonster* screen = gameObject()->GetComponentInParent<UIBattleMonster>();
    ShowPicture(monsterImg.get(), monsterData_ ? monsterData_->ItemSprite() : engine::Sprite{});
    ShowPicture(elementImg.get(), monsterData_ && screen ? screen->GetElementSprite(monsterData_->Element()) : engine::Sprite{});
    ShowPicture(factionImg.get(), monsterData_ && screen ? screen->GetFactionSprite(monsterData_->Faction()) : engine::Sprite{});
    if (tierText) tierText->SetText(TierText(tier));
}
