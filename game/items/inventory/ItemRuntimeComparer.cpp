/*
 * Decides which of two slots goes first in a sort. Compare settles empty slots itself, hands
 * filled ones to CompareKeys and breaks ties by the address of the item definition. CompareKeys
 * and its helpers work in the descending sense, positive when b has the greater key, and Compare
 * flips the sign at the end for ascending order.
 */
#include "game/items/inventory/ItemRuntimeComparer.h"

#include "engine/core/Log.h"
#include "game/core/MonsterCaptured.h"
#include "game/data/BuildItem.h"
#include "game/data/MonsterDataItem.h"
#include "game/ui/localisation/LanguageLibraryManager.h"

#include <cstdint>
#include <locale>

namespace {

int Sign(long long value) { return value < 0 ? -1 : (value > 0 ? 1 : 0); }

// Takes b before a, so the result is positive when b's text is greater. The order follows the
// collation of the global C++ locale.
int CompareText(const std::string& b, const std::string& a)
{
    const auto& collate = std::use_facet<std::collate<char>>(std::locale());
    return collate.compare(b.data(), b.data() + b.size(), a.data(), a.data() + a.size());
}

std::string InSavedLanguage(const std::string& id) { return LanguageLibraryManager::GetText(id, LanguageLibraryManager::LanguageInUse()); }

std::string MonsterNameOf(const std::string& properties)
{
    // An ID without monster data gives an empty name, which goes after named monsters in
    // descending order.
    auto data = MonsterCaptured(MonsterCaptured::MonsterIDOf(properties)).MonsterData();
    return data ? InSavedLanguage(data->ItemNameID()) : std::string{};
}

bool BothJars(const ItemDataRuntime& a, const ItemDataRuntime& b)
{
    return a.ItemData->GetItemBagType() == ItemBagType::Jar && b.ItemData->GetItemBagType() == ItemBagType::Jar;
}

// Empty jars after filled ones; 2 when both are filled and the caller compares their monsters.
int CompareJarFill(const ItemDataRuntime& a, const ItemDataRuntime& b)
{
    // Ascending order flips these results as well, which puts empty jars first.
    const bool aEmpty = a.ItemProperties.empty(), bEmpty = b.ItemProperties.empty();
    if (aEmpty && bEmpty) return 0;
    if (aEmpty) return 1;
    if (bEmpty) return -1;
    return 2;
}

} // namespace

int ItemRuntimeComparer::Compare(const ItemDataRuntime& a, const ItemDataRuntime& b) const
{
    // Returning before the sign flip keeps empty slots last in both directions, and CompareKeys,
    // which reads ItemData untested, gets filled slots only.
    if (a.IsEmpty() && b.IsEmpty()) return 0;
    if (a.IsEmpty()) return 1;
    if (b.IsEmpty()) return -1;
    int result = CompareKeys(a, b);
    if (result == 0) {
        // The address groups slots that share a definition when their keys tie. It carries no
        // meaning of its own and can differ between runs.
        const auto pa = reinterpret_cast<std::uintptr_t>(a.ItemData.get()), pb = reinterpret_cast<std::uintptr_t>(b.ItemData.get());
        result = pb > pa ? 1 : (pb < pa ? -1 : 0);
    }
    // With keys 1 for a and 3 for b, result is 1: b goes first when descending, a when ascending.
    return descending_ ? result : -result;
}

int ItemRuntimeComparer::CompareKeys(const ItemDataRuntime& a, const ItemDataRuntime& b) const
{
    switch (sortType_) {
    case ItemSortType::ItemType:
        if (BothJars(a, b)) {
            const int fill = CompareJarFill(a, b);
            return fill != 2
                       ? fill
                       : Sign(CompareText(MonsterCaptured::MonsterIDOf(b.ItemProperties), MonsterCaptured::MonsterIDOf(a.ItemProperties)));
        }
        return Sign(static_cast<int>(b.ItemData->GetItemBagType()) - static_cast<int>(a.ItemData->GetItemBagType()));
    case ItemSortType::ItemName:
        if (BothJars(a, b)) {
            const int fill = CompareJarFill(a, b);
            return fill != 2 ? fill : Sign(CompareText(MonsterNameOf(b.ItemProperties), MonsterNameOf(a.ItemProperties)));
        }
        return Sign(CompareText(InSavedLanguage(b.ItemData->ItemNameID()), InSavedLanguage(a.ItemData->ItemNameID())));
    case ItemSortType::ItemRarity:
        return Sign(static_cast<int>(b.ItemData->GetItemRarity()) - static_cast<int>(a.ItemData->GetItemRarity()));
    }
    // Reached by a value outside the three cases; the warning repeats for each pair of filled
    // slots compared.
    engine::Log::Warning("Item SortType haven't been created!");
    return Sign(CompareText(b.ItemData->ItemID(), a.ItemData->ItemID()));
}
