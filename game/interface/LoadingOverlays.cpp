/*
 * Holds one unowned pointer: the latest Register call wins, and null clears it.
 */
#include "game/interface/LoadingOverlays.h"

namespace {

LoadingOverlays* registered = nullptr;

} // namespace

void LoadingOverlays::Register(LoadingOverlays* overlays) { registered = overlays; }

LoadingOverlays* LoadingOverlays::Registered() { return registered; }
