#pragma once
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/data/BuildItem.h"
#include "game/interface/PlayerNotices.h"
#include "game/player/held/PickablesScript.h"

#include <string>
#include <vector>

// The scene's pickable of the item (on the pickable layer), held still 1.5 units before the camera; null without one.
inline engine::GameObject* PickableInFrontOf(engine::Transform* camera, const std::string& itemID)
{
    for (auto* p : engine::Object::FindObjectsOfType<PickablesScript>())
        if (p->itemToPlace && p->itemToPlace->ItemID() == itemID && p->gameObject()->layer() == 12) {
            p->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
            p->transform()->SetPosition(camera->position() + camera->forward() * 1.5f);
            engine::Physics::SyncTransforms();
            return p->gameObject();
        }
    return nullptr;
}

// Writes down the text ids of the top banners shown.
struct BannerRecorder : PlayerNotices {
    void AddFeedLine(const std::string&, const std::string&, const std::string&, bool, NotifyIconType, const engine::Sprite&) override {}
    void AddBanner(const std::string& textID, const std::string&, bool, const engine::Sprite&, float) override
    {
        banners.push_back(textID);
    }
    std::vector<std::string> banners;
};
