/*
 * Fills a label once at start, preferring the label set on the field over one found on its own
 * object.
 */
#include "game/ui/widgets/VersionTextScript.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

void VersionTextScript::Register()
{
    engine::TypeRegistry::Component<VersionTextScript>("VersionTextScript").Field("label", &VersionTextScript::label);
}

void VersionTextScript::OnStart()
{
    if (!label) label = gameObject()->GetComponent<engine::Label>();
    if (label) label->SetText(std::string("v") + QUORVIX_VERSION);
}
