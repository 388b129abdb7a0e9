/*
 * Keeps a chosen index within a list of options and builds the pop-up list from plain UI objects
 * each time it opens. Show creates a blocker and the rows under the canvas, their click listeners
 * lead back to Hide or Choose, and Hide destroys both objects. Changes of value pass through Set,
 * which updates the caption before telling listeners. The list reference doubles as the open
 * state, so it must be reset whenever the list goes.
 */
#include "engine/ui/Dropdown.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RaycastBlocker.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <string>

namespace engine {

namespace {
GameObject* MakeChild(const std::string& name, Transform* parent)
{
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    return object;
}
} // namespace

void Dropdown::SetValue(int index) { Set(index, true); }

void Dropdown::SetValueWithoutNotify(int index) { Set(index, false); }

void Dropdown::AddOptions(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts) options_.push_back({text, Sprite()});
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<DropdownOption>& options)
{
    options_.insert(options_.end(), options.begin(), options.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions()
{
    options_.clear();
    // The value returns to 0 without raising onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue()
{
    // With no options the value is still 0, so this test yields null and the caption is emptied
    // instead of reading past the end.
    const DropdownOption* shown = value_ < static_cast<int>(options_.size()) ? &options_[static_cast<std::size_t>(value_)] : nullptr;
    if (captionText_) captionText_->SetText(shown ? shown->text : std::string());
    if (captionImage_) captionImage_->SetSprite(shown ? shown->image : Sprite());
}

void Dropdown::Show()
{
    if (isExpanded() || !IsInteractable()) return;
    Canvas* canvas = rectTransform()->canvas();
    if (!canvas) {
        Log::Warning("dropdown '{}' is not on a canvas; its list cannot open", name());
        return;
    }
    RectTransform* canvasRect = canvas->rectTransform();
    // The list sits under the canvas, not under the dropdown, so the listeners hold a Ref and test
    // it before use.
    Ref<Dropdown> self(this);
    // Created before the list so that the list lies over it: a click on a row reaches the row, and
    // a click elsewhere lands here.
    GameObject* blocker = MakeChild("Blocker", canvas->transform());
    blocker->AddComponent<RaycastBlocker>();
    blocker->AddComponent<Button>()->onClick.AddListener(this, [self] {
        if (self) self->Hide();
    });
    blocker_ = blocker;

    // The list hangs below the dropdown, one row of the dropdown's height per option.
    GameObject* list = MakeChild("Dropdown List", canvas->transform());
    list_ = list;
    RectTransform* listRect = RectTransform::Of(list);
    glm::vec2 rowSize = rectTransform()->size();
    glm::vec2 corner = canvasRect->ScreenToLocal(rectTransform()->screenCorners()[0]);
    // Both anchors sit on the canvas's pivot, so the anchored position counts from that point. The
    // list's own pivot is its top left, which makes it extend downwards from the corner.
    listRect->SetAnchors(canvasRect->pivot(), canvasRect->pivot());
    listRect->SetPivot({0.0f, 1.0f});
    // Three options on a 160x30 dropdown give a 160x90 list, with rows at y 0, -30 and -60.
    listRect->SetSizeDelta({rowSize.x, rowSize.y * static_cast<float>(options_.size())});
    listRect->SetAnchoredPosition(corner);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        GameObject* item = MakeChild("Item " + std::to_string(i) + ": " + options_[i].text, list->transform());
        RectTransform* itemRect = RectTransform::Of(item);
        itemRect->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        itemRect->SetPivot({0.5f, 1.0f});
        // The anchors already span the list's width, so a width delta of 0 makes the row exactly
        // as wide as the list.
        itemRect->SetSizeDelta({0.0f, rowSize.y});
        itemRect->SetAnchoredPosition({0.0f, -rowSize.y * static_cast<float>(i)});
        StyleRow(item->AddComponent<Image>());
        // Captured by value, so each row keeps its own number after the loop has moved on.
        int index = static_cast<int>(i);
        item->AddComponent<Button>()->onClick.AddListener(this, [self, index] {
            if (self) self->Choose(index);
        });
        StyleText(MakeChild("Text", item->transform())->AddComponent<Label>(), options_[i].text);
    }
}

void Dropdown::StyleRow(Image* row) const
{
    if (const Image* own = GetComponent<Image>()) {
        row->SetColor(own->color());
        row->SetSprite(own->sprite());
    } else {
        row->SetColor(kRowColor);
    }
}

void Dropdown::StyleText(Label* text, const std::string& option) const
{
    RectTransform* rect = text->rectTransform();
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    // The anchors stretch the text over the row; the delta of -16 makes it narrower by one inset
    // for each side.
    rect->SetSizeDelta({-2.0f * kTextInset, 0.0f});
    // The row's picture stays the graphic that the pointer hits.
    text->SetRaycastTarget(false);
    text->SetText(option);
    if (const Label* caption = captionText_.get()) {
        text->SetColor(caption->color());
        text->SetFontSize(caption->fontSize());
        text->SetAlignment(caption->alignment());
    }
}

void Dropdown::Hide()
{
    if (list_) Object::Destroy(list_.get());
    if (blocker_) Object::Destroy(blocker_.get());
    // Resetting here makes isExpanded false at once. Calling Hide on a closed dropdown changes
    // nothing.
    list_.Reset();
    blocker_.Reset();
}

void Dropdown::OnPointerClick(const PointerEventData& event)
{
    if (event.button != PointerButton::Left) return;
    if (isExpanded()) Hide();
    else Show();
}

void Dropdown::OnCreate()
{
    Selectable::OnCreate();
    // Content can hold any index: 7 with three options becomes 2. The inner max keeps the upper
    // bound at 0 for an empty list, since std::clamp needs bounds in order.
    value_ = std::clamp(value_, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    RefreshShownValue();
}

// The list would otherwise stay on the canvas after its dropdown stopped running.
void Dropdown::OnDisable() { Hide(); }

void Dropdown::Set(int index, bool notify)
{
    index = std::clamp(index, 0, std::max(0, static_cast<int>(options_.size()) - 1));
    if (index == value_) return;
    value_ = index;
    RefreshShownValue();
    // Raised last, so a listener that reads value() or the caption sees the new choice.
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::Choose(int index)
{
    // Picking the row already chosen raises no event but still closes the list.
    SetValue(index);
    Hide();
}

void Dropdown::Register()
{
    TypeRegistry::Record<DropdownOption>("DropdownOption").Field("text", &DropdownOption::text).Field("image", &DropdownOption::image);
    auto type = TypeRegistry::Component<Dropdown>("Dropdown")
                    .Field("options", &Dropdown::options_)
                    .Field("value", &Dropdown::value_)
                    .Field("captionText", &Dropdown::captionText_)
                    .Field("captionImage", &Dropdown::captionImage_)
                    .Field("onValueChanged", &Dropdown::onValueChanged)
                    .Method("SetValue", &Dropdown::SetValue)
                    .Method("Show", &Dropdown::Show)
                    .Method("Hide", &Dropdown::Hide)
                    .Method("SetInteractable", &Dropdown::SetInteractable);
    Describe(type);
}

} // namespace engine
