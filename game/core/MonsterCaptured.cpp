/*
 * Converts a captured monster to and from the property text of a jar, and looks up its data by ID.
 * ToItemProperties joins ID and tier with a bar; FromItemProperties splits them again and
 * validates the tier.
 */
#include "game/core/MonsterCaptured.h"

#include "engine/content/TypeBuilder.h"
#include "engine/content/TypeRegistry.h"
#include "game/data/MonsterDataItem.h"
#include "game/interface/MonsterRegistry.h"

#include <charconv>

void MonsterCaptured::Register()
{
    engine::TypeRegistry::Record<MonsterCaptured>("MonsterCaptured")
        .Field("_monsterID", &MonsterCaptured::_monsterID)
        .Field("_tier", &MonsterCaptured::_tier)
        .Field("_bonusLP", &MonsterCaptured::_bonusLP);
}

void MonsterCaptured::Clear()
{
    _monsterID.clear();
    _tier = 0;
}

std::shared_ptr<MonsterDataItem> MonsterCaptured::MonsterData() const
{
    MonsterRegistry* registry = MonsterRegistry::Registered();
    if (IsEmpty() || !registry) return nullptr;
    return registry->GetMonsterData(_monsterID);
}

// The bonus is not written, so a monster read back has a bonus of 0.
std::string MonsterCaptured::ToItemProperties() const
{
    if (IsEmpty()) return {};
    return _monsterID + "|" + std::to_string(_tier);
}

std::string MonsterCaptured::TierTextOf(const std::string& properties)
{
    const auto bar = properties.find('|');
    if (bar == std::string::npos) return {};
    // For "abc|3|x" the bars are at 3 and 5, giving length 1 and "3". Without a second bar the
    // length wraps to a huge value, which substr cuts at the end of the text.
    return properties.substr(bar + 1, properties.find('|', bar + 1) - bar - 1);
}

MonsterCaptured MonsterCaptured::FromItemProperties(const std::string& properties)
{
    const auto bar = properties.find('|');
    if (bar == std::string::npos || bar == 0) return {};
    const std::string tierText = TierTextOf(properties);
    int tier = 0;
    const auto [end, error] = std::from_chars(tierText.data(), tierText.data() + tierText.size(), tier);
    // The end check rejects trailing characters, as in "3x", which from_chars alone would accept
    // as 3.
    if (error != std::errc{} || end != tierText.data() + tierText.size() || tier < 1 || tier > 5) return {};
    return MonsterCaptured(properties.substr(0, bar), tier);
}
