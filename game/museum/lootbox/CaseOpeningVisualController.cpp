/*
 * Builds a row of item cards and slides it until the won card lies under the pointer. Init must
 * supply the case first; populating then copies its lists, measures the grid, sizes and places the
 * row, and adds the cards from left to right. PlayCaseOpening turns an ItemList index into a
 * shuffled position and that into a target x. The resting x, the pitch and the card counts are
 * shared by the layout, the slide and the card lookups, so a change to the order or number of
 * cards must be made in all of them.
 */
#include "game/museum/lootbox/CaseOpeningVisualController.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/data/CaseConfig.h"
#include "game/data/ItemData.h"
#include "game/museum/lootbox/CaseItemBase.h"

#include <cmath>
#include <utility>

namespace Brimlode::Spinvault {

void CaseOpeningVisualController::Register()
{
    engine::TypeRegistry::Component<CaseOpeningVisualController>("CaseOpeningVisualController")
        .Field("outerStrip", &CaseOpeningVisualController::outerStrip)
        .Field("innerStrip", &CaseOpeningVisualController::innerStrip)
        .Field("maxLandingPadding", &CaseOpeningVisualController::maxLandingPadding)
        .Field("animationDuration", &CaseOpeningVisualController::animationDuration)
        .Field("_startingFillerCount", &CaseOpeningVisualController::_startingFillerCount)
        .Field("OnAnimationStart", &CaseOpeningVisualController::OnAnimationStart)
        .Field("OnAnimationComplete", &CaseOpeningVisualController::OnAnimationComplete)
        .Field("prefabCase", &CaseOpeningVisualController::prefabCase)
        .Field("cardRarity", &CaseOpeningVisualController::cardRarity)
        .Field("textIDRarity", &CaseOpeningVisualController::textIDRarity);
}

void CaseOpeningVisualController::Init(std::shared_ptr<CaseConfig> caseData, Base::CaseController* controller)
{
    caseData_ = std::move(caseData);
    controller_ = controller;
    grid_ = innerStrip ? innerStrip->gameObject()->GetComponent<engine::GridLayoutGroup>() : nullptr;
}

void CaseOpeningVisualController::PopulateTheCaseWithNewItems()
{
    // Runs before the check below, so a strip without a case ends up empty.
    ClearCards();
    if (!caseData_ || !innerStrip) {
        engine::Log::Warning("CaseOpeningVisualController '{}': no case or no inner strip to build", name());
        return;
    }
    fillerList_ = caseData_->fillerItems;
    // Null fillers are removed because the card code dereferences each item it draws. This works
    // on a copy and leaves the case's own list alone.
    std::erase(fillerList_, nullptr);
    itemList_ = caseData_->ItemList();
    _startingFillerCount = static_cast<int>(fillerList_.size());
    itemCount_ = static_cast<int>(itemList_.size());
    // The next steps depend on each other: the side count needs the pitch, the width needs the
    // side count, and the resting x needs the width.
    MeasureCells();
    sideCountLeading_ = sideCountTrailing_ = ComputeSideCardCount();
    ResizeStrip(_startingFillerCount, itemCount_);
    ResetStripPosition();
    AddLeadingFillers();
    AddShuffledItems();
    AddTrailingFillers();
}

void CaseOpeningVisualController::ClearCards()
{
    for (const auto& card : cards_)
        if (card) {
            // Detaching first takes the card out of the row at once, so the grid does not lay out
            // old cards beside new ones if destruction takes effect later.
            card->transform()->SetParent(nullptr, false);
            engine::Object::Destroy(card.get());
        }
    cards_.clear();
    itemPositions_.clear();
}

void CaseOpeningVisualController::MeasureCells()
{
    cellWidth_ = grid_ ? grid_->cellSize().x : 0.0f;
    spacing_ = grid_ ? grid_->spacing().x : 0.0f;
    pitch_ = cellWidth_ + spacing_;
}

int CaseOpeningVisualController::ComputeSideCardCount() const
{
    if (!outerStrip || !(pitch_ > 0.0f)) return 2;
    // With a window 600 wide and a pitch of 110, 300 / 110 rounds down to 2, giving 4 cards on
    // each side.
    return static_cast<int>(std::floor(outerStrip->size().x * 0.5f / pitch_)) + 2;
}

void CaseOpeningVisualController::ResizeStrip(int fillerCount, int itemCount)
{
    const float width = pitch_ * static_cast<float>(fillerCount + 2 * sideCountLeading_ + itemCount);
    innerStrip->SetSizeDelta({width, innerStrip->sizeDelta().y});
}

void CaseOpeningVisualController::ResetStripPosition()
{
    // Puts the card at index sideCountLeading_ under the pointer, taking the row as centred on its
    // anchor. With cells of 100, a pitch of 110, 4 side cards and 38 cards in all, the width is
    // 4180 and the resting x is 2090 - 50 - 440 = 1600.
    startX_ = innerStrip->size().x * 0.5f - cellWidth_ * 0.5f - pitch_ * static_cast<float>(sideCountLeading_);
    innerStrip->SetAnchoredPosition({startX_, innerStrip->anchoredPosition().y});
}

void CaseOpeningVisualController::AddLeadingFillers() { AddRandomFillers(_startingFillerCount + sideCountLeading_, "Filler"); }

void CaseOpeningVisualController::AddTrailingFillers() { AddRandomFillers(sideCountTrailing_, "Filler"); }

void CaseOpeningVisualController::AddRandomFillers(int count, const char* kind)
{
    // A case without fillers shows its own items on the side cards, so the window stays full.
    const std::vector<std::shared_ptr<ItemData>>& pool = fillerList_.empty() ? itemList_ : fillerList_;
    if (pool.empty()) return;
    for (int i = 0; i < count; ++i) {
        // Drawn with replacement, so the same filler can appear several times.
        const auto& item = pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
        AddCard(item, std::string(kind) + " " + item->ItemID());
    }
}

void CaseOpeningVisualController::AddShuffledItems()
{
    const std::vector<std::shared_ptr<ItemData>> shuffled = ShuffledCopy();
    for (const auto& item : shuffled) AddCard(item, "Card " + item->ItemID());
    BuildItemIndexMap(shuffled);
}

std::vector<std::shared_ptr<ItemData>> CaseOpeningVisualController::ShuffledCopy() const
{
    std::vector<std::shared_ptr<ItemData>> copy = itemList_;
    const int n = static_cast<int>(copy.size());
    // The draw includes position i itself, so an item may stay where it is; drawing from the whole
    // list each time would make some orders likelier than others.
    for (int i = 0; i < n; ++i) std::swap(copy[static_cast<std::size_t>(i)], copy[static_cast<std::size_t>(engine::Random::Range(i, n))]);
    return copy;
}

void CaseOpeningVisualController::BuildItemIndexMap(const std::vector<std::shared_ptr<ItemData>>& shuffled)
{
    itemPositions_.clear();
    // emplace keeps the first entry, so an item that occurs twice maps to its leftmost card.
    for (std::size_t i = 0; i < shuffled.size(); ++i) itemPositions_.emplace(shuffled[i].get(), static_cast<int>(i));
}

void CaseOpeningVisualController::AddCard(const std::shared_ptr<ItemData>& item, const std::string& name)
{
    engine::GameObject* made = prefabCase ? prefabCase->Instantiate(innerStrip->transform()) : nullptr;
    CaseItemBase* card = made ? made->GetComponent<CaseItemBase>() : nullptr;
    if (!card) {
        engine::Log::Error("CaseOpeningVisualController '{}': prefabCase makes no CaseItemBase card", this->name());
        if (made) engine::Object::Destroy(made);
        return;
    }
    made->SetName(name);
    const int rarity = static_cast<int>(item->GetItemRarity());
    card->Setup(item->ItemSprite(), RaritySprite(rarity), RarityTextID(rarity), item->ItemNameID());
    card->SetProbabilityInheritedFromGroup(item->ProbabilityInheritedFromGroup());
    made->SetActive(true);
    // CardOf and CardAtPointer count in this order, so cards must be added from left to right.
    cards_.emplace_back(made);
}

void CaseOpeningVisualController::PlayCaseOpening(int wonIndex)
{
    // An index outside the list returns before any event is raised, so listeners get neither a
    // start nor a completion.
    if (wonIndex < 0 || wonIndex >= itemCount_ || !innerStrip) return;
    const auto position = itemPositions_.find(itemList_[static_cast<std::size_t>(wonIndex)].get());
    if (position == itemPositions_.end()) return;
    const int a = position->second;
    OnAnimationStart.Invoke();
    // Two slides running at once would both move the row, so the earlier one is stopped.
    engine::Tween::Cancel(slideTween_);
    innerStrip->SetAnchoredPosition({startX_, 0.0f});
    // Moving the row left by one pitch brings the next card to the pointer. From a resting x of
    // 1600 with 20 fillers, the item at shuffled position 3 is centred at 1600 - 110 * 23 = -930.
    const float centre = startX_ - pitch_ * static_cast<float>(a + _startingFillerCount);
    // Limits the random stop to the card's own width: a cell of 100 with a padding of 1 allows 49
    // either way, here -979 to -881. Padding of half a cell or more always stops at the centre.
    const float reach = std::max(0.0f, cellWidth_ * 0.5f - maxLandingPadding);
    targetX_ = engine::Random::Range(centre - reach, centre + reach);
    // The slide slows towards its end and ignores the time scale, so it also runs while game time
    // is paused.
    slideTween_ = engine::Tween::AnchoredPositionX(innerStrip.get(), targetX_, animationDuration)
                      .SetEase(engine::EaseType::OutQuad)
                      .SetIgnoreTimeScale()
                      .SetOnComplete([this] { RaiseAnimationComplete(); })
                      .id();
}

void CaseOpeningVisualController::RaiseAnimationComplete()
{
    // Cleared before the event is raised; otherwise a listener that starts another slide would
    // have its new id overwritten.
    slideTween_ = -1;
    const int card = CardAtPointer();
    if (card >= 0 && card < static_cast<int>(cards_.size()) && cards_[static_cast<std::size_t>(card)])
        engine::Log::Debug("lootbox: the strip stops on card {} '{}'", card, cards_[static_cast<std::size_t>(card)]->name());
    OnAnimationComplete.Invoke();
}

engine::Sprite CaseOpeningVisualController::RaritySprite(int rarity) const
{
    // A rarity beyond the authored list gives an empty sprite: with 4 frames, rarity 4 has none.
    return rarity >= 0 && rarity < static_cast<int>(cardRarity.size()) ? cardRarity[static_cast<std::size_t>(rarity)] : engine::Sprite();
}

std::string CaseOpeningVisualController::RarityTextID(int rarity) const
{
    return rarity >= 0 && rarity < static_cast<int>(textIDRarity.size()) ? textIDRarity[static_cast<std::size_t>(rarity)] : std::string();
}

std::vector<CaseItemBase*> CaseOpeningVisualController::Cards() const
{
    std::vector<CaseItemBase*> cards;
    for (const auto& card : cards_)
        if (card) cards.push_back(card->GetComponent<CaseItemBase>());
    return cards;
}

int CaseOpeningVisualController::CardAtPointer() const
{
    if (!innerStrip || !(pitch_ > 0.0f)) return -1;
    // Inverse of the slide's formula: at x = -930, (1600 + 930) / 110 = 23, plus 4 side cards is
    // card 27. Rounding to the nearest card absorbs the random offset within it.
    return sideCountLeading_ + static_cast<int>(std::lround((startX_ - innerStrip->anchoredPosition().x) / pitch_));
}

int CaseOpeningVisualController::CardOf(const ItemData* item) const
{
    const auto position = itemPositions_.find(item);
    // Leading side cards and fillers precede the items, so position 3 after 4 and 20 cards is also
    // card 27, matching CardAtPointer once the slide has ended.
    return position == itemPositions_.end() ? -1 : sideCountLeading_ + _startingFillerCount + position->second;
}

} // namespace Brimlode::Spinvault
