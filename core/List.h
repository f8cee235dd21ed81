#pragma once
// A growable list. It is a type of its own, not a plain vector, because the
// save stores lists and fixed arrays in different forms: SaveManager picks
// the list form for a List and the array form for a std::vector.

#include <utility>
#include <vector>

template <typename T>
class List : public std::vector<T> {
  public:
    using std::vector<T>::vector;
    List() = default;
    explicit List(std::vector<T> items) : std::vector<T>(std::move(items)) {}
};
