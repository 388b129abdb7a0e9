#include "engine/input/Cursor.h"

namespace engine {

namespace {
Cursor::LockMode lockMode = Cursor::LockMode::None;
bool shown = true;
} // namespace

Cursor::LockMode Cursor::lockState() { return lockMode; }

void Cursor::SetLockState(LockMode mode) { lockMode = mode; }

bool Cursor::visible() { return shown; }

void Cursor::SetVisible(bool visible) { shown = visible; }

} // namespace engine
