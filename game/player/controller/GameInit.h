#pragma once

namespace Trekkor {

// Made once when the program starts, before the first scene loads.
class GameInit {
public:
    // Places the persistent "Game" object from its template.
    static void Init();
};

} // namespace Trekkor
