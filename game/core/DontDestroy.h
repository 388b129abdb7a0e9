#pragma once
#include "game/core/Singleton.h"

// The persistent root: every persistent manager object is its child, and it survives scene loads.
class DontDestroy : public Singleton<DontDestroy> {
public:
    // Adds the type to the content registry.
    static void Register();
    // Makes the given object a child of the root, keeping its world placement.
    static void AttachObject(engine::GameObject* object);

protected:
    void OnCreate() override;
};
