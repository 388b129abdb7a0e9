/*
 * Resizes a rect to its content's preferred size on the chosen axes. Fit does the work; mode
 * changes, field writes, enabling and disabling only mark the layout, so several changes can share
 * one rebuild.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::Fit()
{
    RectTransform* rect = RectTransform::Of(gameObject());
    auto preferred = LayoutRebuilder::PreferredSize(rect);
    if (!preferred) return;
    glm::vec2 size = rect->size();
    // An unconstrained axis keeps its present size: 100x20 with a preferred 140x30 and only the
    // horizontal fit set becomes 140x20.
    if (horizontalFit_ == FitMode::PreferredSize) size.x = preferred->x;
    if (verticalFit_ == FitMode::PreferredSize) size.y = preferred->y;
    // Writing only a real change leaves an already fitted rect untouched.
    if (size != rect->size()) rect->SetSize(size);
}

void ContentSizeFitter::SetHorizontalFit(FitMode mode)
{
    horizontalFit_ = mode;
    LayoutRebuilder::MarkLayoutForRebuild(gameObject());
}

void ContentSizeFitter::SetVerticalFit(FitMode mode)
{
    verticalFit_ = mode;
    LayoutRebuilder::MarkLayoutForRebuild(gameObject());
}

void ContentSizeFitter::OnFieldWritten() { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }

void ContentSizeFitter::OnCreate() { RectTransform::Of(gameObject()); }

void ContentSizeFitter::OnEnable() { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }

// The layout has to be worked out again without this fitter's part in it.
void ContentSizeFitter::OnDisable() { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }

void ContentSizeFitter::Register()
{
    TypeRegistry::Enum<FitMode>({{"Unconstrained", 0}, {"PreferredSize", 1}});
    TypeRegistry::Component<ContentSizeFitter>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::horizontalFit_)
        .Field("verticalFit", &ContentSizeFitter::verticalFit_);
}

} // namespace engine
