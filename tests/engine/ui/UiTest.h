#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

#include <string>

#include <gtest/gtest.h>

// A 1000 x 500 screen and helpers that build UI elements in code.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Screen::SetSize(1000, 500); }
    void TearDown() override { engine::Loop::Shutdown(); }

    static engine::Canvas* MakeCanvas(const std::string& name = "Canvas", int sortingOrder = 0)
    {
        auto* canvas = engine::GameObject::Create(name)->AddComponent<engine::Canvas>();
        canvas->SetSortingOrder(sortingOrder);
        return canvas;
    }
    // An element centred at an anchored position (anchors at the parent's centre) with a size.
    static engine::RectTransform* MakeRect(const std::string& name, engine::Component* parent, glm::vec2 position = {0, 0},
                                           glm::vec2 size = {100, 100})
    {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->transform()->SetParent(parent->transform(), false);
        auto* rect = engine::RectTransform::Of(object);
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }
    // A button with an image to catch the pointer and a child label.
    static engine::Button* MakeButton(const std::string& name, engine::Component* parent, glm::vec2 position = {0, 0},
                                      glm::vec2 size = {100, 100}, const std::string& text = "")
    {
        engine::RectTransform* rect = MakeRect(name, parent, position, size);
        rect->gameObject()->AddComponent<engine::Image>();
        auto* button = rect->gameObject()->AddComponent<engine::Button>();
        if (!text.empty()) {
            auto* label = MakeRect("Text", rect, {0, 0}, size)->gameObject()->AddComponent<engine::Label>();
            label->SetText(text);
            label->SetRaycastTarget(false);
        }
        return button;
    }
    // The screen point of an anchored position on the canvas (its centre is the screen's centre).
    static glm::vec2 At(glm::vec2 anchored) { return glm::vec2(500, 250) + anchored; }
};
