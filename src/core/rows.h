#pragma once

#include <initializer_list>
#include <iterator>

#include "core/unit.h"

namespace lawn {

/// A snapshot of some row lists, so a loop over it may hurt, move or create units. It keeps their order and their
/// duplicates and leaves out destroyed units; dead ones are still there. Its storage is borrowed from a pool, so
/// gathering allocates nothing.
class Gathering {
 public:
  class Iterator {
   public:
    Iterator(const Ref<Unit>* next, const Ref<Unit>* end) : next_(next), end_(end) { ++*this; }

    Unit& operator*() const { return *unit_; }
    bool operator==(std::default_sentinel_t) const { return unit_ == nullptr; }
    Iterator& operator++() {
      unit_ = nullptr;
      while (!unit_ && next_ != end_) unit_ = (next_++)->get();
      return *this;
    }

   private:
    const Ref<Unit>* next_;
    const Ref<Unit>* end_;
    Unit* unit_ = nullptr;
  };

  /// The rows `row` + each offset, in that order. A row that has no list adds nothing.
  Gathering(int row, std::initializer_list<int> offsets);
  Gathering(const Gathering&) = delete;
  Gathering& operator=(const Gathering&) = delete;
  ~Gathering();

  Iterator begin() const { return {entries_.data(), entries_.data() + entries_.size()}; }
  static std::default_sentinel_t end() { return {}; }

  /// The first unit that `test` accepts, or null.
  template <class Test>
  Unit* find(const Test& test) const {
    for (Unit& unit : *this) {
      if (test(unit)) return &unit;
    }
    return nullptr;
  }

  template <class Test>
  int count(const Test& test) const {
    int total = 0;
    for (Unit& unit : *this) {
      if (test(unit)) ++total;
    }
    return total;
  }

 private:
  UnitList entries_;
};

inline Gathering gather_rows(int row, std::initializer_list<int> offsets) { return {row, offsets}; }
inline Gathering gather_row(int row) { return {row, {0}}; }
/// The row, the one below it and the one above it.
inline Gathering gather_three_rows(int row) { return {row, {0, 1, -1}}; }
/// Every row, from the top.
inline Gathering gather_lawn() { return {0, {1, 2, 3, 4, 5, 6}}; }

}  // namespace lawn
