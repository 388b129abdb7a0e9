/*
 * Clears the listener's shared flag, which the event checks before calling it.
 */
#include "engine/core/Connection.h"

namespace engine {

void Connection::Disconnect()
{
    if (connected_) *connected_ = false;
    connected_.reset();
}

} // namespace engine
