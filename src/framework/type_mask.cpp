/*
 * Compiles required types into words and edits the type bits of an entity. Both place an index at
 * word index / 64, bit index % 64, so a query can be tested word by word.
 */
#include "framework/type_mask.h"

#include <algorithm>
#include <map>
#include <utility>

namespace drelmoor {

TypeQuery::TypeQuery(const std::vector<ComponentType>& types) {
  std::vector<uint32_t> indices;
  indices.reserve(types.size());
  for (ComponentType t : types) indices.push_back(t.index());
  *this = OfIndices(std::move(indices));
}

TypeQuery TypeQuery::OfIndices(std::vector<uint32_t> indices) {
  TypeQuery q;
  std::map<uint32_t, uint64_t> byWord;
  // Index 70 sets bit 6 of word 1; repeats merge, and the ordered map yields the words ascending.
  for (uint32_t i : indices) byWord[i / 64] |= uint64_t(1) << (i % 64);
  for (auto [index, bits] : byWord) q.words_.push_back({index, bits});
  std::sort(indices.begin(), indices.end());
  indices.erase(std::unique(indices.begin(), indices.end()), indices.end());
  q.indices_ = std::move(indices);
  return q;
}

void TypeMask::Set(uint32_t index) {
  uint32_t w = index / 64;
  const uint64_t bit = uint64_t(1) << (index % 64);
  if (w < kInlineWords) {
    inline_[w] |= bit;
    return;
  }
  w -= kInlineWords;
  // Index 300 is word 4, hence overflow slot 0.
  if (w >= overflow_.size()) overflow_.resize(w + 1, 0);
  overflow_[w] |= bit;
}

void TypeMask::Reset(uint32_t index) {
  uint32_t w = index / 64;
  const uint64_t bit = uint64_t(1) << (index % 64);
  if (w < kInlineWords) {
    inline_[w] &= ~bit;
    return;
  }
  w -= kInlineWords;
  // A word that was never allocated already reads as zero.
  if (w < overflow_.size()) overflow_[w] &= ~bit;
}

uint32_t TypeMask::RankSlow(uint32_t index) const {
  const uint32_t last = index / 64;
  uint32_t rank = 0;
  for (uint32_t i = 0; i < last; ++i) rank += PopCount(word(i));
  // For index 70 this is 63: bits 0 to 5 of word 1, leaving out 70 itself.
  const uint64_t below = (uint64_t(1) << (index % 64)) - 1;
  return rank + PopCount(word(last) & below);
}

}  // namespace drelmoor
