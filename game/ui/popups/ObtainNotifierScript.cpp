/*
 * Queues gained items and shows them through a fixed set of reusable rows. AddNotify only appends;
 * OnUpdate takes at most one notice per frame, and only when the shown count is below its limit,
 * no hold is set, the previous row has slid in and a row is free. Rows already on show move down
 * to make room. Each row reports back when hidden, which lowers the count and lets the next notice
 * in.
 */
#include "game/ui/popups/ObtainNotifierScript.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/localisation/LanguageLibraryManager.h"
#include "game/ui/localisation/LocalisedTextLabel.h"
#include "game/ui/popups/NotifierEntry.h"

#include <algorithm>

void ObtainNotifierScript::Register()
{
    engine::TypeRegistry::Component<ObtainNotifierScript>("ObtainNotifierScript")
        .Field("root", &ObtainNotifierScript::root)
        .Field("entryLifetime", &ObtainNotifierScript::entryLifetime)
        .Field("entrySpacing", &ObtainNotifierScript::entrySpacing)
        .Method("SetHoldNotify", &ObtainNotifierScript::SetHoldNotify);
}

void ObtainNotifierScript::AddNotify(std::string text, std::string labelID, std::string substitute, bool useTextID, NotifyIconType iconType,
                                     engine::Sprite icon)
{
    pendingNotifies_.push_back({std::move(text), std::move(labelID), std::move(substitute), useTextID, iconType, std::move(icon)});
}

void ObtainNotifierScript::OnStart() { CollectEntries(); }

void ObtainNotifierScript::CollectEntries()
{
    if (!root) {
        engine::Log::Warning("ObtainNotifierScript on '{}' has no root of rows; gains wait unshown", name());
        return;
    }
    for (engine::Transform* child : root->children()) {
        NotifierEntry* entry = child->GetComponent<NotifierEntry>();
        if (!entry) continue;
        // The row runs this at each display, which makes it available to FindFreeEntry again once
        // hidden.
        entry->SetupEntry([](NotifierEntry* row) { row->isOnQueue = false; });
        child->SetLocalPosition(glm::vec3(0.0f));
        child->gameObject()->SetActive(false);
        entries_.push_back(entry);
    }
    // Too few rows is not fatal: with 3 rows and a limit of 5, the search finds none free and the
    // fourth notice waits.
    if (static_cast<int>(entries_.size()) < maxShownEntries)
        engine::Log::Warning("ObtainNotifierScript on '{}' has {} rows for {} shown at once; it shows at most {}", name(), entries_.size(),
                             maxShownEntries, entries_.size());
}

void ObtainNotifierScript::OnUpdate()
{
    if (shownCount_ < maxShownEntries && !pendingNotifies_.empty()) TryShowNextNotify();
    // Checked after the attempt above, so the next notice starts a frame later at the earliest.
    if (animatingEntry_ && animatingEntry_->isFinishAnimating) animatingEntry_.Reset();
}

void ObtainNotifierScript::TryShowNextNotify()
{
    // A hold stops new rows only; those on show still run out their time, and notices stay queued
    // in order.
    if (holdNotify_ || animatingEntry_) return;
    NotifierEntry* entry = FindFreeEntry();
    if (!entry) return;
    // ShowNotify works on a reference into the queue, so the notice is popped only after it
    // returns.
    ShowNotify(pendingNotifies_.front(), entry);
    animatingEntry_ = entry;
    pendingNotifies_.pop_front();
    ++shownCount_;
}

NotifierEntry* ObtainNotifierScript::FindFreeEntry() const
{
    for (const auto& entry : entries_)
        if (entry && !entry->isActive && !entry->isOnQueue) return entry.get();
    return nullptr;
}

void ObtainNotifierScript::ShowNotify(const NotifyData& notify, NotifierEntry* entry)
{
    if (LocalisedTextLabel* label = entry->obtainText.get()) {
        if (!notify.useTextID) {
            // Drops the id of the row's previous notice, as this text is shown as written.
            label->SetStringID({});
            label->label()->SetText(notify.text);
        } else if (!notify.labelID.empty()) {
            // A label id wins over a plain substitute and is itself translated before it fills the
            // placeholder.
            label->SetStringIDText(notify.text, SubstituteText(kItemPlaceholder, LanguageLibraryManager::GetText(notify.labelID)));
        } else if (!notify.substitute.empty()) {
            label->SetStringIDText(notify.text, SubstituteText(kItemPlaceholder, notify.substitute));
        } else {
            label->SetStringIDText(notify.text);
        }
    }
    // Must be set before DisplayNotif, which picks the background and default icon from it.
    entry->iconType = notify.iconType;
    // Comes before the display because the new row is not active yet and so is not moved with the
    // others.
    ShiftEntriesDown();
    engine::Ref<ObtainNotifierScript> self(this);
    entry->DisplayNotif(
        [self](NotifierEntry*) {
            // The row may outlast this object, so the reference is tested before the count is
            // touched.
            if (self) --self->shownCount_;
        },
        entryLifetime, notify.icon);
}

void ObtainNotifierScript::ShiftEntriesDown()
{
    for (const auto& entry : entries_) {
        if (!entry || !entry->isActive || !entry->objTransform) continue;
        engine::RectTransform* rect = entry->objTransform.get();
        // With a spacing of 40, rows at 0 and -40 move to -40 and -80. The step starts from the
        // current y, not from an earlier tween's target; the wait for each slide in, 0.75 seconds
        // by default, lets the 0.3 second shift end first.
        engine::Tween::AnchoredPositionY(rect, rect->anchoredPosition().y - entrySpacing, 0.3f)
            .SetEase(engine::EaseType::OutCubic)
            .SetIgnoreTimeScale();
    }
}

std::vector<NotifierEntry*> ObtainNotifierScript::entries() const
{
    // Rows that no longer exist are left out, so the result can be shorter than the collected
    // list.
    std::vector<NotifierEntry*> out;
    for (const auto& entry : entries_)
        if (entry) out.push_back(entry.get());
    return out;
}
