/*
 * Decides how a monster's picture looks from two facts, whether it has a sprite and whether it is
 * discovered, and finds the letter that stands in for a missing sprite. LetterOf supplies the text
 * that callers hand to Paint. Neither keeps any state between calls.
 */
#include "game/museum/dex/MonsterPortrait.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/MonsterDataItem.h"
#include "game/ui/localisation/LanguageLibraryManager.h"

#include <cctype>

namespace {

constexpr glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr glm::vec4 kBlack{0.0f, 0.0f, 0.0f, 1.0f};

// The bytes of the first UTF-8 character of the text; empty for an empty text.
std::string FirstCharacter(const std::string& text)
{
    if (text.empty()) return {};
    // Plain char may be signed; without the cast a lead byte such as 0xC3 could compare as
    // negative and count as one byte long.
    const auto lead = static_cast<unsigned char>(text.front());
    // For example, é starts with 0xC3 and gives 2, and 日 starts with 0xE6 and gives 3.
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    std::string first = text.substr(0, length);
    // toupper works on a single byte, so only one-byte characters are raised; é stays as it is.
    if (length == 1) first[0] = static_cast<char>(std::toupper(lead));
    return first;
}

} // namespace

void MonsterPortrait::Paint(engine::Image* image, engine::Label* letterLabel, const engine::Sprite& sprite, bool discovered,
                            const std::string& letter, glm::vec4 tileColour)
{
    const bool lettered = sprite.empty();
    if (image) {
        image->SetSprite(sprite);
        image->SetColor(lettered ? (discovered ? tileColour : kBlack) : (discovered ? kWhite : kBlack));
    }
    if (!letterLabel) return;
    letterLabel->gameObject()->SetActive(lettered);
    if (lettered) letterLabel->SetText(discovered ? letter : kUndiscoveredLetter);
}

std::string MonsterPortrait::LetterOf(const MonsterDataItem& monster)
{
    std::string name;
    if (!LanguageLibraryManager::GetText(monster.ItemNameID(), name)) name = monster.ItemID();
    return FirstCharacter(name);
}
