#pragma once

namespace engine {

// How a shown advertisement ended.
enum class AdsShowCompletionState { Completed, Skipped, Unknown };

} // namespace engine
