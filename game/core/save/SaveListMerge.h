#pragma once
#include <algorithm>
#include <utility>
#include <vector>

// Merges saved lists by key: an incoming entry replaces the first stored entry with its key and
// goes to the end; stored entries with other keys stay where they are.
class SaveListMerge {
public:
    // Merges each incoming entry, in order, into stored by the given key member.
    template <class T, class K> static void ByKey(std::vector<T>& stored, std::vector<T> incoming, K T::*key)
    {
        for (T& entry : incoming) {
            auto same = std::find_if(stored.begin(), stored.end(), [&](const T& s) { return s.*key == entry.*key; });
            if (same != stored.end()) stored.erase(same);
            stored.push_back(std::move(entry));
        }
    }
};
