#pragma once

// Which thresholds of the LOD group manager an object takes.
enum class LODKind { General = 0, Pedestrian = 1, Enemy = 2 };
