#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>

class ItemData;

namespace Brimlode::Spinvault {

class CaseConfig;
class CaseOpeningVisualController;

namespace Base {

// Draws an item from a case by the weights of its groups and slides the strip on the same object to it.
class CaseController : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // Logs each draw.
    bool showLogs = false;
    // The case drawn from.
    std::shared_ptr<CaseConfig> caseConfig;

    // The item of the last draw; null before one or after a draw that found nothing.
    const std::shared_ptr<ItemData>& WonItem() const { return wonItem_; }
    // Index of the last drawn item in ItemList; -1 when the last draw found nothing.
    int WonIndex() const { return wonIndex_; }
    // The strip on this object, looked up when created.
    CaseOpeningVisualController* Strip() const { return strip_.get(); }

    // Builds the strip for the case (a warning without one).
    void SetUpCase();
    // Draws, rebuilds the strip unless keepStrip, then slides it to the won card; false when nothing could be drawn.
    virtual bool OpenCase(bool keepStrip);
    // A group by weight, then one of its items uniformly; its index in ItemList, or -1 without a drawable group.
    virtual int PickItemIndex();

protected:
    // Runs when the controller is created: looks up the strip.
    void OnCreate() override;
    // Looks up the strip on this object (again only while none was found).
    void CacheVisualController();

private:
    // The item of the last draw.
    std::shared_ptr<ItemData> wonItem_;
    // Its index in ItemList.
    int wonIndex_ = -1;
    // The strip.
    engine::Ref<CaseOpeningVisualController> strip_;
};

} // namespace Base
} // namespace Brimlode::Spinvault
