#pragma once
// The set of component types an entity carries, as a bitset over `ComponentType::index()`, and
// a compiled list of required types to test against it. Testing a filter against an entity is a
// few word compares; the position of a type among the entity's sorted components is a popcount.

#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "framework/component.h"

namespace drelmoor {

// Bits set in `x`, inline also where the target has no population-count instruction enabled.
inline uint32_t PopCount(uint64_t x) {
#if defined(__x86_64__) && !defined(__POPCNT__)
  x = x - ((x >> 1) & 0x5555555555555555ull);
  x = (x & 0x3333333333333333ull) + ((x >> 2) & 0x3333333333333333ull);
  x = (x + (x >> 4)) & 0x0f0f0f0f0f0f0f0full;
  return uint32_t((x * 0x0101010101010101ull) >> 56);
#else
  return uint32_t(std::popcount(x));
#endif
}

// Required types, grouped by bitset word.
class TypeQuery {
 public:
  struct Word {
    uint32_t index;
    uint64_t bits;
  };
  TypeQuery() = default;
  explicit TypeQuery(const std::vector<ComponentType>& types);
  // The same query over raw type indices (repeats allowed).
  static TypeQuery OfIndices(std::vector<uint32_t> indices);
  const std::vector<Word>& words() const { return words_; }
  // The required type indices, ascending, without repeats.
  const std::vector<uint32_t>& indices() const { return indices_; }

 private:
  std::vector<Word> words_;  // ascending index, no zero words
  std::vector<uint32_t> indices_;
};

class TypeMask {
 public:
  // Types with an index below 64 * kInlineWords live in the object itself.
  static constexpr uint32_t kInlineWords = 4;

  bool Test(uint32_t index) const { return (word(index / 64) >> (index % 64)) & 1u; }
  void Set(uint32_t index);
  void Reset(uint32_t index);
  // True when every type of `query` is in the set (an empty query gives true).
  bool Contains(const TypeQuery& query) const {
    for (const auto& w : query.words())
      if ((word(w.index) & w.bits) != w.bits) return false;
    return true;
  }
  // How many types of the set have a smaller index than `index`.
  uint32_t Rank(uint32_t index) const {
    if (index < 64) return PopCount(inline_[0] & ((uint64_t(1) << index) - 1));
    return RankSlow(index);
  }

  uint64_t word(uint32_t i) const {
    if (i < kInlineWords) return inline_[i];
    i -= kInlineWords;
    return i < overflow_.size() ? overflow_[i] : 0;
  }

 private:
  uint32_t RankSlow(uint32_t index) const;

  std::array<uint64_t, kInlineWords> inline_{};
  std::vector<uint64_t> overflow_;
};

}  // namespace drelmoor
