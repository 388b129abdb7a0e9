/*
 * Switches the vertical fit off and back on across one awaited frame; OnCreate caches the fitter
 * that the routine works on, and without one the routine changes nothing.
 */
#include "game/ui/widgets/ContentSizeFitterScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/ui/ContentSizeFitter.h"

void ContentSizeFitterScript::Register()
{
    engine::TypeRegistry::Component<ContentSizeFitterScript>("ContentSizeFitterScript")
        .Method("RefreshContentFitters", &ContentSizeFitterScript::RefreshContentFitters);
}

void ContentSizeFitterScript::OnCreate() { _csf = gameObject()->GetComponent<engine::ContentSizeFitter>(); }

void ContentSizeFitterScript::RefreshContentFitters() { StartRoutine(Refresh()); }

engine::Routine ContentSizeFitterScript::Refresh()
{
    if (_csf) _csf->SetVerticalFit(engine::ContentSizeFitter::FitMode::Unconstrained);
    co_await engine::Wait::Frame();
    // Tested again because the fitter may have been destroyed during the awaited frame.
    if (_csf) _csf->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
}
