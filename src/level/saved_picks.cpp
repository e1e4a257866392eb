/*
 * Stores picked cards as sibling indices in keys numbered from 1 to size, with -1 marking a free
 * key, and finds the cards again by comparing those indices with the cards now under a picker.
 */
#include "level/saved_picks.h"

#include <algorithm>

#include "level/card.h"

namespace lawn {

void SavedPicks::clear() const {
  for (int number = 1; number <= size; ++number) slot(number).set(none);
}

void SavedPicks::add(int position) const {
  for (int number = 1; number <= size; ++number) {
    // A position that finds no free key is dropped, and one added twice takes two keys.
    if (slot(number).get() == none) return slot(number).set(position);
  }
}

void SavedPicks::add_picked(const Object* picker) const {
  for (const Data_卡槽* card : cards_under<Data_卡槽>(picker)) {
    if (card->选中) add(card->object().sibling_index());
  }
}

std::vector<Data_卡槽*> SavedPicks::cards_of(const Object* picker) const {
  std::vector<int> positions;
  for (int number = 1; number <= size; ++number) positions.push_back(slot(number).get());
  std::vector<Data_卡槽*> cards = cards_under<Data_卡槽>(picker);
  std::erase_if(cards, [&](const Data_卡槽* card) {
    return std::ranges::find(positions, card->object().sibling_index()) == positions.end();
  });
  return cards;
}

}  // namespace lawn
