#pragma once
#include <memory>
#include <vector>

// Lists and nested records of the save record are held through shared
// ownership: taking over another record's progress shares the very objects,
// so a change made through one record is seen through the other.
template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

template <class T>
SharedList<T> NewList(std::size_t count = 0, const T& value = T()) {
    return std::make_shared<std::vector<T>>(count, value);
}
