#pragma once
#include <map>

class TriggerEventBaseClass;

// Which sources hold each listed trigger: the ray and any number of the player's volume contacts.
// A trigger keeps its button while any source holds it.
class TriggerHolders {
public:
    // Where a trigger reached the player from.
    enum class Source { Ray, Volume };

    // Adds the source's hold on the trigger (the ray holds at most once); true when it was held by no source before.
    bool Hold(const TriggerEventBaseClass* trigger, Source source);
    // Drops one hold of the source (none when it holds none); true when no source holds the trigger afterwards.
    bool Release(const TriggerEventBaseClass* trigger, Source source);
    // True while any source holds the trigger.
    bool IsHeld(const TriggerEventBaseClass* trigger) const;
    // Forgets every hold on the trigger.
    void Forget(const TriggerEventBaseClass* trigger);
    // Forgets every hold.
    void Clear();

private:
    struct Holds {
        bool ray = false;
        int volumes = 0;
    };
    std::map<const TriggerEventBaseClass*, Holds> holds_;
};
