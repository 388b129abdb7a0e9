/*
 * Registers the counter line's references under the names content uses; the line has no behaviour
 * here, and MiniQuestCard's code writes what it shows.
 */
#include "game/quests/journal/MiniQuestCardDescription.h"

#include "engine/content/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/ui/localisation/LocalisedTextLabel.h"

void MiniQuestCardDescription::Register()
{
    engine::TypeRegistry::Component<MiniQuestCardDescription>("MiniQuestCardDescription")
        .Field("desc", &MiniQuestCardDescription::desc)
        .Field("progress", &MiniQuestCardDescription::progress)
        .Field("objIcon", &MiniQuestCardDescription::objIcon);
}
