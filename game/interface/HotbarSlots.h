#pragma once
#include "game/interface/Registration.h"

// The hand hotbar's slot buttons as the held objects mark the selected slot; the hotbar slot list
// registers while it lives.
class HotbarSlots : public Registration<HotbarSlots> {
public:
    virtual ~HotbarSlots() = default;
    // Shows the selection frame on the slot's button and hides it on the others.
    virtual void SetSelected(int slot) = 0;
};
