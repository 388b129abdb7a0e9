/*
 * Keeps the cursor's lock mode and visibility as process-wide values that the setters only record;
 * applying them is left to whoever reads them.
 */
#include "engine/input/Cursor.h"

#include "engine/core/Loop.h"

namespace engine {

namespace {
Cursor::LockMode lockMode = Cursor::LockMode::None;
bool shown = true;
// A new run starts with a free, visible cursor.
const bool resetsAtShutdown = (Loop::AtShutdown([] {
                                   // These variables outlive a run, so a locked or hidden cursor
                                   // would otherwise carry over.
                                   lockMode = Cursor::LockMode::None;
                                   shown = true;
                               }),
                               true);
} // namespace

Cursor::LockMode Cursor::lockState() { return lockMode; }

void Cursor::SetLockState(LockMode mode) { lockMode = mode; }

bool Cursor::visible() { return shown; }

void Cursor::SetVisible(bool visible) { shown = visible; }

} // namespace engine
