// Indexing for the lists whose readers count first and fetch later, by when the list may have shrunk.
#pragma once

#include <utility>
#include <vector>

namespace tidex {

// A copy of the element; an empty Result when the index is out of range.
template <class T, class Result = T>
Result ElementAt(const std::vector<T>& list, int index) {
  return index >= 0 && std::cmp_less(index, list.size()) ? Result(list[index]) : Result();
}

}  // namespace tidex
