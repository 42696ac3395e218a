#include "data/TextArena.h"

#include <algorithm>
#include <cstring>

std::string_view TextArena::Store(std::string_view text) {
    if (text.empty())
        return {};
    if (text.size() > left_) {
        // A text larger than a block gets a block of its own; the current block stays in use.
        const std::size_t size = std::max(text.size(), blockBytes_);
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(size));
        if (size == blockBytes_) {
            next_ = blocks_.back().get();
            left_ = size;
        } else {
            std::memcpy(blocks_.back().get(), text.data(), text.size());
            return {blocks_.back().get(), text.size()};
        }
    }
    char* at = next_;
    std::memcpy(at, text.data(), text.size());
    next_ += text.size();
    left_ -= text.size();
    return {at, text.size()};
}
