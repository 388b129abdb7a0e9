/*
 * Holds one unowned pointer; registering again replaces it, and null leaves no rating.
 */
#include "game/interface/PopularityRating.h"

namespace {

PopularityRating* registered = nullptr;

} // namespace

void PopularityRating::Register(PopularityRating* implementation) { registered = implementation; }

PopularityRating* PopularityRating::Registered() { return registered; }
