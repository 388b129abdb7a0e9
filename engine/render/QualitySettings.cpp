/*
 * Holds the process-wide quality state in file-level variables behind static accessors. Setters
 * bring numbers into range before storing them, so readers need no checks. The preset in force is
 * looked up on each request from the current level. Reset is registered to run at the loop's
 * shutdown and restores the same values the variables start with.
 */
#include "engine/render/QualitySettings.h"

#include "engine/core/Loop.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {
constexpr int levelCount = 3;
int level = levelCount - 1;
// One preset per level, null until set; it stays stored when another level becomes current.
std::array<std::shared_ptr<RenderPipelineAsset>, levelCount> levelAssets;
std::shared_ptr<RenderPipelineAsset> defaultAsset;
std::shared_ptr<RenderPipelineAsset> builtIn = std::make_shared<RenderPipelineAsset>();
int mipmapLimit = 0;
float shadowReach = 50.0f;
int multisamples = 1;
ShadowQuality shadows = ShadowQuality::All;
// A new run starts from the default quality.
const bool resetsAtShutdown = (Loop::AtShutdown(&QualitySettings::Reset), true);
} // namespace

const std::vector<std::string>& QualitySettings::names()
{
    // Indexed by level, so the number of names must equal levelCount.
    static const std::vector<std::string> levelNames{"Low", "Medium", "High"};
    return levelNames;
}

int QualitySettings::qualityLevel() { return level; }

void QualitySettings::SetQualityLevel(int wanted) { level = std::clamp(wanted, 0, levelCount - 1); }

std::shared_ptr<RenderPipelineAsset> QualitySettings::levelRenderPipeline(int wanted)
{
    // A level out of range gives null here, whereas SetQualityLevel clamps it.
    return wanted >= 0 && wanted < levelCount ? levelAssets[wanted] : nullptr;
}

// Affects the level current at the time of the call, so choose the level first.
void QualitySettings::SetRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset) { levelAssets[level] = std::move(asset); }

void QualitySettings::SetDefaultRenderPipeline(std::shared_ptr<RenderPipelineAsset> asset) { defaultAsset = std::move(asset); }

// The reference does not keep the preset alive: replacing the preset or calling Reset may destroy
// it. Hold renderPipelineAsset's pointer to keep it longer.
RenderPipelineAsset& QualitySettings::renderPipeline() { return *renderPipelineAsset(); }

std::shared_ptr<RenderPipelineAsset> QualitySettings::renderPipelineAsset()
{
    if (levelAssets[level]) return levelAssets[level];
    return defaultAsset ? defaultAsset : builtIn;
}

int QualitySettings::globalTextureMipmapLimit() { return mipmapLimit; }

void QualitySettings::SetGlobalTextureMipmapLimit(int limit) { mipmapLimit = std::clamp(limit, 0, 3); }

float QualitySettings::shadowDistance() { return shadowReach; }

void QualitySettings::SetShadowDistance(float distance) { shadowReach = std::max(distance, 0.0f); }

ShadowQuality QualitySettings::shadowQuality() { return shadows; }

void QualitySettings::SetShadowQuality(ShadowQuality quality) { shadows = quality; }

int QualitySettings::antiAliasing() { return multisamples; }

// Tests from the top down, so 6 becomes 4, 16 becomes 8, and 0 or less becomes 1.
void QualitySettings::SetAntiAliasing(int samples) { multisamples = samples >= 8 ? 8 : samples >= 4 ? 4 : samples >= 2 ? 2 : 1; }

void QualitySettings::Reset()
{
    level = levelCount - 1;
    levelAssets = {};
    defaultAsset.reset();
    // Made anew because renderPipeline hands out a changeable reference, and edits to the old
    // preset would otherwise carry over.
    builtIn = std::make_shared<RenderPipelineAsset>();
    mipmapLimit = 0;
    shadowReach = 50.0f;
    multisamples = 1;
    shadows = ShadowQuality::All;
}

} // namespace engine
