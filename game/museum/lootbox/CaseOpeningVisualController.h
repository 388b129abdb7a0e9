#pragma once
#include "engine/content/EventList.h"
#include "engine/content/Template.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class GridLayoutGroup;
class RectTransform;
} // namespace engine
class ItemData;

namespace Brimlode::Spinvault {

class CaseConfig;
class CaseItemBase;
namespace Base {
class CaseController;
}

// The lootbox strip: a row of cards (fillers, the case's items shuffled, fillers) that slides under a
// fixed pointer in the middle of its window and stops on the won card.
class CaseOpeningVisualController : public engine::Behaviour {
public:
    // Adds the type to the content registry.
    static void Register();

    // The visible window.
    engine::Ref<engine::RectTransform> outerStrip;
    // The moving row of cards, with a grid layout.
    engine::Ref<engine::RectTransform> innerStrip;
    // Least distance of the stop point from the won card's edges.
    float maxLandingPadding = 1.0f;
    // Seconds of the slide.
    float animationDuration = 1.5f;
    // Number of filler items, written whenever the strip is built.
    int _startingFillerCount = 20;
    // Raised when a slide starts.
    engine::EventList<> OnAnimationStart;
    // Raised when a slide ends.
    engine::EventList<> OnAnimationComplete;
    // Template of a card (carries a CaseItemBase).
    std::shared_ptr<engine::Template> prefabCase;
    // Card frame by ItemRarity.
    std::vector<engine::Sprite> cardRarity;
    // Rarity label id by ItemRarity.
    std::vector<std::string> textIDRarity;

    // Takes the case and the controller that draws from it, and the grid of innerStrip.
    void Init(std::shared_ptr<CaseConfig> caseData, Base::CaseController* controller);
    // Builds the strip anew: leading fillers, the case's items shuffled, trailing fillers.
    void PopulateTheCaseWithNewItems();
    // Slides from the resting position to a point on the card of the item at wonIndex of ItemList.
    void PlayCaseOpening(int wonIndex);

    // The card frame of a rarity; empty when none is authored.
    engine::Sprite RaritySprite(int rarity) const;
    // The rarity label id of a rarity; empty when none is authored.
    std::string RarityTextID(int rarity) const;
    // The cards of the last build, left to right.
    std::vector<CaseItemBase*> Cards() const;
    // The index among Cards of the card under the pointer now.
    int CardAtPointer() const;
    // The index among Cards of the item's card; -1 when it has none.
    int CardOf(const ItemData* item) const;
    // The controller Init gave.
    Base::CaseController* Controller() const { return controller_; }
    // The strip's resting x.
    float StartX() const { return startX_; }
    // Cell width plus spacing.
    float Pitch() const { return pitch_; }
    // Cards added on each side.
    int SideCount() const { return sideCountLeading_; }
    // Where the last slide stops.
    float TargetX() const { return targetX_; }

private:
    // Destroys every card of the previous build.
    void ClearCards();
    // Reads the cell width and spacing of the grid.
    void MeasureCells();
    // Half the window's width in pitches, rounded down, plus 2.
    int ComputeSideCardCount() const;
    // Sizes innerStrip to hold every card.
    void ResizeStrip(int fillerCount, int itemCount);
    // Puts innerStrip at its resting x.
    void ResetStripPosition();
    // Filler count plus side count cards of filler items drawn uniformly.
    void AddLeadingFillers();
    // One card per item of ItemList in shuffled order, with the position of each.
    void AddShuffledItems();
    // A copy of ItemList shuffled by swapping each position with a uniformly drawn later one.
    std::vector<std::shared_ptr<ItemData>> ShuffledCopy() const;
    // Records the position of each item in the shuffled list.
    void BuildItemIndexMap(const std::vector<std::shared_ptr<ItemData>>& shuffled);
    // Side count cards of filler items drawn uniformly.
    void AddTrailingFillers();
    // count cards of uniformly drawn fillers (the case's items when it has no fillers).
    void AddRandomFillers(int count, const char* kind);
    // Makes a card for the item under the grid.
    void AddCard(const std::shared_ptr<ItemData>& item, const std::string& name);
    // Runs when a slide ends: raises OnAnimationComplete.
    void RaiseAnimationComplete();

    // The case drawn from.
    std::shared_ptr<CaseConfig> caseData_;
    // The controller drawing.
    Base::CaseController* controller_ = nullptr;
    // The grid of innerStrip.
    engine::Ref<engine::GridLayoutGroup> grid_;
    // The grid's cell width.
    float cellWidth_ = 0.0f;
    // Cell width plus spacing.
    float pitch_ = 0.0f;
    // The grid's horizontal spacing.
    float spacing_ = 0.0f;
    // The resting x.
    float startX_ = 0.0f;
    // Where the last slide stops.
    float targetX_ = 0.0f;
    // Cards added before the first filler.
    int sideCountLeading_ = 0;
    // Cards added after the last item.
    int sideCountTrailing_ = 0;
    // Number of items in ItemList.
    int itemCount_ = 0;
    // The fillers of the case.
    std::vector<std::shared_ptr<ItemData>> fillerList_;
    // ItemList of the case.
    std::vector<std::shared_ptr<ItemData>> itemList_;
    // Position of each item among the shuffled item cards.
    std::map<const ItemData*, int> itemPositions_;
    // Every card of the last build.
    std::vector<engine::Ref<engine::GameObject>> cards_;
    // The running slide, -1 for none.
    int slideTween_ = -1;
};

} // namespace Brimlode::Spinvault
