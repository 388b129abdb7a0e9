#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/core/scenes/SceneInstance.h"
#include "game/interface/NotifyIconType.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {
class Transform;
}
class NotifierEntry;

// The column of rows at the left that reports gains; new rows push the shown ones down.
class ObtainNotifierScript : public SceneInstance<ObtainNotifierScript> {
public:
    // Adds the type to the content registry.
    static void Register();
    // One pending gain.
    struct NotifyData {
        std::string text;
        std::string labelID;
        std::string substitute;
        bool useTextID = true;
        NotifyIconType iconType = NotifyIconType::Item;
        engine::Sprite icon;
    };

    // Placeholder that a gain's label or substitute fills.
    static constexpr const char* kItemPlaceholder = "{{item}}";

    // Parent whose children are the rows.
    engine::Ref<engine::Transform> root;
    // Seconds a row stays before it starts to hide.
    float entryLifetime = 3.0f;
    // Vertical step by which shown rows move down when a new row is shown.
    float entrySpacing = 60.0f;
    // The most rows on screen at once.
    int maxShownEntries = 8;

    // Queues a gain; every call gets its own row.
    void AddNotify(std::string text, std::string labelID, std::string substitute, bool useTextID, NotifyIconType iconType,
                   engine::Sprite icon = {});
    // While true no new row is shown.
    bool HoldNotify() const { return holdNotify_; }
    // Holds back new rows, or lets them come.
    void SetHoldNotify(bool hold) { holdNotify_ = hold; }
    // Rows displayed and not yet hidden.
    int shownCount() const { return shownCount_; }
    // Gains waiting to be shown.
    std::size_t pendingCount() const { return pendingNotifies_.size(); }
    // The rows, in hierarchy order.
    std::vector<NotifierEntry*> entries() const;

protected:
    void OnStart() override;
    void OnUpdate() override;

private:
    void CollectEntries();
    void TryShowNextNotify();
    NotifierEntry* FindFreeEntry() const;
    void ShowNotify(const NotifyData& notify, NotifierEntry* entry);
    void ShiftEntriesDown();

    int shownCount_ = 0;
    bool holdNotify_ = false;
    std::vector<engine::Ref<NotifierEntry>> entries_;
    std::deque<NotifyData> pendingNotifies_;
    engine::Ref<NotifierEntry> animatingEntry_;
};
