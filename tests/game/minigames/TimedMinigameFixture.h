#pragma once
#include "../ui/ScreenFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/core/GameManager.h"
#include "game/data/BuildItem.h"
#include "game/minigames/timed/TimedMinigameFlow.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/popups/OpenClosePopUp.h"

#include <string>

// The game's content with its screens and utility overlays, and a minigame canvas (timer, centre text, groups) to hand to a system.
class TimedMinigameFixture : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        Screens("City");
        GameManager::Instance();
        canvas = engine::GameObject::Create("Timed Canvas");
        canvasGroup = canvas->AddComponent<engine::CanvasGroup>();
        timer = Text("Timer");
        centre = Text("Centre");
        centreGroup = centre->gameObject()->AddComponent<engine::CanvasGroup>();
        canvas->SetActive(false);
    }
    // Gives the system the canvas pieces.
    void Wire(TimedMinigameFlow& flow) const
    {
        flow.UICanvas = canvas;
        flow.timeCounter = timer;
        flow.startGameInfo = centre;
        flow.startGameInfoGroup = centreGroup;
        flow.mainCanvasGroup = canvasGroup;
    }
    // What the label shows.
    static std::string Shown(const LocalisedTextLabel* label) { return label->label()->text(); }
    // True while the lock is held by anyone.
    static bool Held(InputLock lock) { return GameInputManager::Instance()->IsHeld(lock); }

    engine::GameObject* canvas = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    LocalisedTextLabel* timer = nullptr;
    LocalisedTextLabel* centre = nullptr;
    engine::CanvasGroup* centreGroup = nullptr;

private:
    LocalisedTextLabel* Text(const std::string& name) const
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(canvas->transform());
        object->AddComponent<engine::Label>();
        return object->AddComponent<LocalisedTextLabel>();
    }
};
