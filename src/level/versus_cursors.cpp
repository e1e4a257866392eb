/*
 * Lets two players share a keyboard in a versus match. One kind of cursor moves along the children
 * of a player's bar, the other from cell to cell on the lawn, and both find their keys through 阵营.
 * Planting joins them: the lawn cursor gets the card cursor of its camp from level(), clicks that
 * card and then its own cell. The held card is dropped after each planting and after each move
 * along the bar.
 */
#include "level/versus_cursors.h"

#include "core/battle.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/ui/pointer.h"
#include "level/level_manager.h"

namespace lawn {
namespace {

struct PlayerKeys {
  Key previous_card, next_card, up, down, left, right, plant;
};

constexpr PlayerKeys first_keys{Key::q, Key::e, Key::w, Key::s, Key::a, Key::d, Key::space};
constexpr PlayerKeys second_keys{Key::left_bracket, Key::right_bracket, Key::up,   Key::down,
                                 Key::left,         Key::right,         Key::enter};

// Any camp other than 1 gets the second set.
const PlayerKeys& keys_of(int camp) { return camp == 1 ? first_keys : second_keys; }

/// -1 or 1 for the key of a pair that was just let go, the lower winning; otherwise 0.
int released(Key lower, Key higher) { return input().key_released(lower) ? -1 : input().key_released(higher) ? 1 : 0; }

}  // namespace

REGISTER(Data_PVP卡槽选择框);
REGISTER(Data_PVP选择地块);

void Data_PVP卡槽选择框::check(Checker& checker) const {
  if (!卡槽框) checker.fault("needs the bar 卡槽框");
}

Data_卡槽* Data_PVP卡槽选择框::card() const {
  const auto cards = 卡槽框->children();
  // step limits 位置 by 卡牌框数 and not by the number of children, so the index has to be checked here.
  return 位置 >= 0 && 位置 < std::ssize(cards) ? cards[位置]->get<Data_卡槽>() : nullptr;
}

void Data_PVP卡槽选择框::drop_selection() const {
  // The selection is kept in two places, the level's pointer and the flag on each card, and both
  // must be cleared together.
  level().selected_card(阵营) = nullptr;
  for (Data_卡槽* held : cards_under<Data_卡槽>(卡槽框)) held->选中 = false;
}

void Data_PVP卡槽选择框::step() {
  // Both keys may be let go in one frame: the cursor then goes there and back, and still drops the card.
  const PlayerKeys& keys = keys_of(阵营);
  const bool back = input().key_released(keys.previous_card) && 位置 > 0;
  if (back) --位置;
  const bool on = input().key_released(keys.next_card) && 位置 < level().卡牌框数;
  if (on) ++位置;
  if (back || on) drop_selection();
  frame_card();
}

void Data_PVP卡槽选择框::frame_card() const {
  const std::optional<Rect> target = card() ? screen_box(card()->object()) : std::nullopt;
  const std::optional<Placement> room = placement_of(*object().parent());
  // Takes the card's centre on screen back into the parent's own space and measures it from the
  // centre of the parent's box. Without a card the frame stays where it was.
  if (target && room) object().local_position = room->transform.inverse().point(target->centre()) - room->box.centre();
}

void Data_PVP选择地块::check(Checker& checker) const {
  if (!地块) checker.fault("needs its first cell 地块");
}

void Data_PVP选择地块::step() {
  // Done before the speed test, so the cursor stays on its cell even while the game stands still.
  object().set_position(地块->object().position());
  if (game_speed() <= 0) return;
  move();
  if (input().key_pressed(keys_of(阵营).plant)) plant();
}

void Data_PVP选择地块::move() {
  constexpr float stride = 3;  // Ends well inside the next cell.
  const PlayerKeys& keys = keys_of(阵营);
  const int across = released(keys.left, keys.right);
  // Sideways wins: if keys of both pairs are let go in one frame, the vertical one is ignored, so
  // a move is never diagonal.
  const int along = across == 0 ? released(keys.down, keys.up) : 0;
  if (across == 0 && along == 0) return;
  for (const Object* found : overlap_point(object().position() + Vec2(across, along) * stride)) {
    Data_地图格子* cell = found->tag == tag::cell ? found->get<Data_地图格子>() : nullptr;
    // Cells of the other camp are passed over. If no own cell lies at the probed point, as at the
    // edge, the cursor stays.
    if (!cell || cell->阵营 != 阵营) continue;
    地块 = cell;
    return;
  }
}

void Data_PVP选择地块::plant() const {
  const Data_PVP卡槽选择框* cursor = level().card_cursor(阵营);
  if (!cursor) return;
  if (Data_卡槽* card = cursor->card()) {
    card->点击();
    地块->点击();
  }
  // Reached even if the bar has no card at its cursor, so nothing stays held after the plant key.
  cursor->drop_selection();
}

}  // namespace lawn
