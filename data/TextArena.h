#pragma once
#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

// Texts copied into large blocks that never move, so that a view of a stored
// text stays valid as long as the arena: one allocation per block instead of
// one per text. Texts are never freed one by one.
class TextArena {
public:
    explicit TextArena(std::size_t blockBytes = 64 * 1024) : blockBytes_(blockBytes) {}
    TextArena(const TextArena&) = delete;
    TextArena& operator=(const TextArena&) = delete;

    // A copy of `text` in the arena.
    std::string_view Store(std::string_view text);

private:
    std::size_t blockBytes_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* next_ = nullptr;
    std::size_t left_ = 0;
};
