#pragma once
#include "game/player/interaction/TriggerEventBaseClass.h"

// A save zone: pressing its button saves the whole record and shows the loader for a moment.
class OnTriggerSave : public TriggerEventBaseClass {
public:
    // Collects and writes the record, then shows the loader for 2 s of unscaled time.
    void Execute() override;

    // Registers the type.
    static void Register();
};
