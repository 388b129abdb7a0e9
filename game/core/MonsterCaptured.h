#pragma once
#include <memory>
#include <string>

class MonsterDataItem;

// One captured monster held by a jar, a display case or a battle line-up; an empty ID means none.
class MonsterCaptured {
public:
    // Adds the type to the content registry.
    static void Register();

    // The monster ID; empty for none.
    std::string _monsterID;
    // Tier, 1 to 5 for a monster.
    int _tier = 0;
    // Bonus Lp.
    int _bonusLP = 0;

    MonsterCaptured() = default;
    // A monster of tier 0.
    explicit MonsterCaptured(std::string monsterID, int tier = 0, int bonusLP = 0)
        : _monsterID(std::move(monsterID)), _tier(tier), _bonusLP(bonusLP)
    {
    }

    // The monster ID.
    const std::string& MonsterID() const { return _monsterID; }
    // Sets the monster ID.
    void SetMonsterID(std::string value) { _monsterID = std::move(value); }
    // The tier.
    int Tier() const { return _tier; }
    // Sets the tier.
    void SetTier(int value) { _tier = value; }
    // The bonus Lp.
    int BonusLP() const { return _bonusLP; }
    // Sets the bonus Lp.
    void SetBonusLP(int value) { _bonusLP = value; }
    // Empties the ID and sets the tier to 0; the bonus stays.
    void Clear();
    // True when no monster is held.
    bool IsEmpty() const { return _monsterID.empty(); }
    // The monster's data from the registry; null for an empty or unknown ID or without a registry.
    std::shared_ptr<MonsterDataItem> MonsterData() const;

    // The property text of a jar holding this: empty for none, else "<monster ID>|<tier>".
    std::string ToItemProperties() const;
    // Reads a jar's property text: a monster only for "<ID>|<tier>" with a non-empty ID and a whole tier
    // from 1 to 5; anything else (empty, no tier, a tier that is no number or out of range) is no monster.
    static MonsterCaptured FromItemProperties(const std::string& properties);
    // The monster ID part of a property text: the text before its first "|" (all of it without one).
    static std::string MonsterIDOf(const std::string& properties) { return properties.substr(0, properties.find('|')); }
    // The tier part of a property text: the text between its first and second "|" (empty without a "|").
    static std::string TierTextOf(const std::string& properties);
};
