#pragma once

// The cull thresholds of one kind of object, in percent of the screen height.
struct LODGroupPlatform {
    // On PCs.
    float lODGroupCullPC = 0.0f;
    // On phones (the one applied).
    float lODGroupCullMobile = 0.0f;
};
