#pragma once
#include "game/museum/cases/DisplayCaseSkinData.h"

// A skin of the outside of a display case (its frame and glass).
class DisplayCaseExteriorData : public DisplayCaseSkinData {
public:
    // Adds the type to the content registry.
    static void Register();
};
