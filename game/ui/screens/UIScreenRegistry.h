#pragma once
#include <string>
#include <vector>

class IUIScreen;

// Every screen that exists, in the order they were made; the screen manager finds them by key.
class UIScreenRegistry {
public:
    // Lists the screen (its constructor calls it).
    static void Join(IUIScreen* screen);
    // Takes the screen off the list (its destructor calls it).
    static void Leave(const IUIScreen* screen);
    // The newest screen not destroyed under the key, or null; an empty key finds nothing.
    static IUIScreen* Find(const std::string& key);
    // True while the screen is listed and not destroyed.
    static bool IsListed(const IUIScreen* screen);
    // Every screen not destroyed, oldest first.
    static std::vector<IUIScreen*> All();
};
