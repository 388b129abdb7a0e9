/*
 * Holds the one shared lighting state, built with its default colours at the first call.
 */
#include "game/core/SceneLighting.h"

SceneLighting& SceneLighting::Current()
{
    static SceneLighting lighting;
    return lighting;
}
