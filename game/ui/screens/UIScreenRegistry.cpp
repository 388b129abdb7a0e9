/*
 * Keeps one list of screen pointers for the whole program and answers lookups from it. Lookups
 * skip screens already marked destroyed, even while they are still listed. The list owns nothing,
 * so a screen has to leave it before its memory goes.
 */
#include "game/ui/screens/UIScreenRegistry.h"

#include "engine/core/Object.h"
#include "game/ui/screens/IUIScreen.h"

#include <algorithm>

namespace {

std::vector<IUIScreen*>& Listed()
{
    static std::vector<IUIScreen*> screens;
    return screens;
}

bool Alive(const IUIScreen* screen)
{
    // A screen that is not an engine object has no destroyed mark and counts as alive.
    const auto* object = dynamic_cast<const engine::Object*>(screen);
    return !object || !object->destroyed();
}

} // namespace

void UIScreenRegistry::Join(IUIScreen* screen) { Listed().push_back(screen); }

void UIScreenRegistry::Leave(const IUIScreen* screen) { std::erase(Listed(), screen); }

IUIScreen* UIScreenRegistry::Find(const std::string& key)
{
    if (key.empty()) return nullptr;
    const std::vector<IUIScreen*>& screens = Listed();
    // Searching from the back lets the newest win: with A then B under one key, B is found, and A
    // again once B is destroyed.
    auto found = std::find_if(screens.rbegin(), screens.rend(), [&key](const IUIScreen* s) { return s->screenKey == key && Alive(s); });
    return found == screens.rend() ? nullptr : *found;
}

bool UIScreenRegistry::IsListed(const IUIScreen* screen)
{
    const std::vector<IUIScreen*>& screens = Listed();
    return Alive(screen) && std::find(screens.begin(), screens.end(), screen) != screens.end();
}

std::vector<IUIScreen*> UIScreenRegistry::All()
{
    std::vector<IUIScreen*> alive;
    std::copy_if(Listed().begin(), Listed().end(), std::back_inserter(alive), Alive);
    return alive;
}
