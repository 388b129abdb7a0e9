#pragma once
#include "engine/render/RenderPipelineAsset.h"
#include "engine/render/ShadowQuality.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The global rendering quality: the quality level and its rendering preset, texture detail,
// shadows and multisampling (the target frame rate is the display settings'). Levels are "Low" (0),
// "Medium" (1), "High" (2).
class QualitySettings {
public:
    // The level names, lowest first.
    static const std::vector<std::string>& names();
    // The current level.
    static int qualityLevel();
    // Sets the level (clamped to the named ones).
    static void SetQualityLevel(int level);
    // The preset of a level, or null.
    static std::shared_ptr<RenderPipelineAsset> levelRenderPipeline(int level);
    // Sets the current level's preset.
    static void SetRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset);
    // Sets the preset used by levels without one.
    static void SetDefaultRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset);
    // The preset in force: the current level's, else the default, else a built-in one. Never null.
    static RenderPipelineAsset& renderPipeline();
    // The shared pointer to the preset in force (the built-in one included).
    static std::shared_ptr<RenderPipelineAsset> renderPipelineAsset();

    // Mip levels skipped on every texture (0: full size, 1: half, ...).
    static int globalTextureMipmapLimit();
    // Sets the mip levels skipped (0..3).
    static void SetGlobalTextureMipmapLimit(int limit);
    // How far the sun's shadows reach.
    static float shadowDistance();
    // Sets how far the sun's shadows reach (at least 0).
    static void SetShadowDistance(float distance);
    // Which shadows are drawn.
    static ShadowQuality shadowQuality();
    // Sets which shadows are drawn.
    static void SetShadowQuality(ShadowQuality quality);
    // Samples per pixel of the scene (1: off).
    static int antiAliasing();
    // Sets the samples per pixel (1, 2, 4 or 8; other values take the next lower of these, at least 1).
    static void SetAntiAliasing(int samples);
    // Back to the defaults.
    static void Reset();
};

} // namespace engine
