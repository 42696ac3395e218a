#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The 22-byte XOR key that scrambles every packed table. The reader and the
// table packer share it; a build that ships other tables sets another key at
// start-up, before the first table is read.
namespace TableKey {

inline constexpr std::size_t kSize = 22;
using Key = std::array<uint8_t, kSize>;

// The key the shipped tables are written with.
const Key& Default();
// The key in force (the default until Set is called).
const Key& Current();
void Set(const Key& key);
void ResetToDefault();

// 44 hexadecimal digits (either case) to a key; none for any other text.
std::optional<Key> FromHex(std::string_view hex);
std::string ToHex(const Key& key);

}  // namespace TableKey
