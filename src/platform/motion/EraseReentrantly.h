#pragma once

#include <utility>
#include <vector>

/// Like std::erase_if, but the elements are freed only once the list is whole again: freeing a routine or a tween
/// frees what it has captured, and that may start or stop others.
template <class T, class Predicate>
void eraseReentrantly(std::vector<T>& list, Predicate goes) {
    std::vector<T> leaving;
    auto kept = list.begin();
    for (T& element : list)
        if (goes(element))
            leaving.push_back(std::move(element));
        else
            std::swap(*kept++, element);
    list.erase(kept, list.end());
}
