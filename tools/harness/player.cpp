/*
 * Plays a level by itself: it reads the game's state directly but acts only through taps.
 * start_battle comes first, as it maps the lawn into spots_, picks the cards and presses start.
 * play then loops, and in each pass collects a pickup, taps a unit or follows the plan, whichever
 * succeeds first. For a plan step, spot_for chooses the cell, needed_carrier may put another card
 * first, and plant does the taps. A failed planting is noted in refused_, which makes spot_for
 * pass over that cell for a while.
 */
#include "tools/harness/player.h"

#include <set>

#include "core/battle.h"
#include "core/pickup.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"
#include "level/level_manager.h"
#include "tools/harness/hands.h"

namespace lawn {
namespace {

constexpr int frames_between_looks = 12;
constexpr float seconds_before_a_retry = 8;
/// A lane's units stand this far below its cells, give or take `lane_tolerance`.
constexpr float feet_below_cell = 0.8f;
constexpr float lane_tolerance = 1.2f;

Data_卡槽* card_among(const Object* container, Name tag) {
  const auto cards = cards_under<Data_卡槽>(container);
  const auto found = std::ranges::find_if(cards, [tag](const Data_卡槽* card) {
    // A card that is barred or inactive is treated as if it were not there.
    return card->unit_tag() == tag && !card->无法使用 && card->object().active();
  });
  return found == cards.end() ? nullptr : *found;
}

/// The sandbox has no bar: its cards lie in drawers, of which one is open.
Data_卡槽* card_in_drawers(Name tag) {
  for (const Object* drawer : world().find("卡槽")->children()) {
    const Object* cards = drawer->child("cards");
    if (!cards) continue;
    for (const Object* tile : cards->children()) {
      // Cards in closed drawers are found too, since activity is not tested here. plant opens the
      // drawer when it needs to.
      if (auto* card = tile->get<Data_卡槽>(); card && card->unit_tag() == tag) return card;
    }
  }
  return nullptr;
}

void open_drawer_of(const Object& card) {
  // Two levels up: the card's parent is the "cards" object, whose parent is the drawer.
  const std::string_view drawer = card.parent()->parent()->name.view();
  for (const Button* tab : buttons_calling("show")) {
    // A tab belongs to the drawer whose name begins with the tab's name. The frame lets the drawer
    // open before its card is tapped.
    if (drawer.starts_with(tab->object().name.view()) && tap(tab->object())) return wait_frames(1);
  }
}

Data_卡槽* battle_card(Name tag) {
  if (level().沙盒模式) return card_in_drawers(tag);
  // The first slot that exists only leads to the container, under which all cards are then
  // searched.
  for (const Data_卡槽* slot : level().UI_卡牌框集) {
    if (slot) return card_among(slot->object().parent(), tag);
  }
  return nullptr;
}

// The picker must have at least one card below it, by which the container is found.
const Object* cards_of_picker(const Object* picker) { return picker->get_below<Data_卡槽>()->object().parent(); }

bool bar_has_room() {
  return std::ranges::any_of(level().UI_卡牌框集, [](const Data_卡槽* slot) { return slot && !slot->资源_单位; });
}

bool allows(const std::vector<int>& wanted, int number) {
  return wanted.empty() || std::ranges::count(wanted, number) > 0;
}

bool is_reachable(Vec2 point) {
  const Vec2 pixel = world_to_screen(point);
  const Object* widget = widget_at(pixel);
  // A lawn cell is itself a widget and may lie under the point. Any other widget there would take
  // the tap.
  return Rect{{0, 0}, screen_size()}.contains(pixel) && (!widget || widget->get<Data_地图格子>());
}

bool takes_same_place(const Unit& occupant, const Data_卡槽& card) {
  // Two units clash only if they use the same one of the three kinds of place, so a cell can hold
  // several.
  return occupant.判断_占据格子 &&
         ((occupant.种植判断_普通 && card.种植_普通) || (occupant.种植判断_外壳 && card.种植_外壳) ||
          (occupant.种植判断_底座 && card.种植_底座));
}

}  // namespace

Player::Player(Plan plan) : plan_(std::move(plan)), began_(clock_time()) {}

// Counts from the making of the player, not from the press of the start button. The `after` and
// `until` of a step and the limit in play go by this.
float Player::seconds_played() const { return clock_time() - began_; }

void Player::start_battle() {
  wait_frames(frames_between_looks);
  if (!Mannger_UI管理器::GetMannger) return;
  map_lawn();
  pick_cards();
  if (level().模式_PVP) return start_versus();
  wait_frames(frames_between_looks);  // The start button lights up only after the last pick.
  // The second button is tried only if the first could not be tapped.
  if (!tap_button("开启刷怪器")) tap_button("开启刷怪器2");
}

void Player::start_versus() {
  const CardSlots& slots = level().UI_卡牌框集2;
  for (const Data_卡槽* card : cards_under<Data_卡槽>(cards_of_picker(level().UI_总选卡框2))) {
    // Looked at anew for each card, as every tap may fill a slot. The last slot having a unit
    // means that the bar is full.
    if (!card->点击立即触发 && !slots.back()->资源_单位) tap(card->object());
  }
  wait_frames(frames_between_looks);
  tap_button("阵营1开始准备");
  tap_button("阵营2开始准备");
}

void Player::map_lawn() {
  const std::vector<Data_地图格子*> cells = world().find_all<Data_地图格子>();
  // Distinct heights from the top down, so that a height's place in the set gives its row: 2, 0
  // and -2 become rows 1, 2 and 3. Cells of one row must have exactly the same y.
  std::set<float, std::greater<>> heights;
  for (const Data_地图格子* cell : cells) heights.insert(cell->object().position().y);

  for (Data_地图格子* cell : cells) {
    const Vec2 position = cell->object().position();
    // Counts the cells of the row that face the same way and lie further back. With cells at x 0,
    // 1 and 2 facing right, the one at 2 has two behind it and is column 3. Facing left, that is
    // the one at 0.
    const auto behind = std::ranges::count_if(cells, [&](const Data_地图格子* other) {
      const Vec2 offset = other->object().position() - position;
      return other->方向 == cell->方向 && offset.y == 0 && offset.x * static_cast<float>(cell->方向) < 0;
    });
    const auto above = std::distance(heights.begin(), heights.find(position.y));
    spots_.push_back({cell, position, static_cast<int>(above) + 1, static_cast<int>(behind) + 1});
  }
}

// The order is the priority, since each pick needs room in the bar: carrier, steps, further cards,
// and then whatever the picker offers. Cards already chosen are skipped, so one that two steps
// name is not tapped twice.
void Player::pick_cards() const {
  const auto pick = [](const Data_卡槽* card) {
    if (card && !card->选中 && bar_has_room()) tap(card->object());
  };
  const Object* picker = level().模式_PVP ? cards_of_picker(level().UI_总选卡框) : level().UI_选择卡牌框.get();
  if (!plan_.carrier.empty()) pick(card_among(picker, plan_.carrier));
  for (const PlanStep& step : plan_.steps) pick(card_among(picker, step.card));
  for (const Name tag : plan_.cards) pick(card_among(picker, tag));
  for (const Data_卡槽* card : cards_under<Data_卡槽>(picker)) pick(card);
}

Outcome Player::play(float seconds, bool idle) {
  // Running out of time ends the loop as well, and the result is then still `running`.
  while (battle_outcome() == Outcome::running && seconds_played() < seconds) {
    const bool may_act = !idle && Mannger_UI管理器::GetMannger && game_speed() > 0;
    // Waits only if nothing was done, as the actions run frames of their own.
    if (!may_act || !(collect_sun() || tap_units() || follow_plan())) wait_frames(frames_between_looks);
  }
  return battle_outcome();
}

bool Player::collect_sun() const {
  for (const Pickup* pickup : world().find_all<Pickup>()) {
    const Vec2 position = pickup->object().position();
    if (!pickup->从天而降 || pickup->拾取状态 || !is_reachable(position)) continue;
    // The tap runs frames in which the pickup may vanish, so it is held by a reference that can
    // tell. Gone or picked up both count as success. Otherwise false lets the pass go on to other
    // actions instead of trying this pickup for ever.
    const Ref<const Pickup> tapped = pickup;
    tap_world(position);
    return !tapped || tapped->拾取状态;
  }
  return false;
}

bool Player::tap_units() {
  if (clock_time() < next_tap_) return false;
  for (const Name tag : plan_.taps) {
    for (const Unit* unit : world().find_all<Unit>()) {
      if (unit->标签 != tag || unit->生命值_当前值 <= 0) continue;
      // The pause is shared by all tags and starts whether or not the tap has any effect.
      next_tap_ = clock_time() + plan_.tap_pause;
      // Units stand below their cell's position, so the tap is raised to the cell.
      tap_world(unit->object().position() + Vec2{0, feet_below_cell});
      return true;
    }
  }
  return false;
}

bool Player::follow_plan() {
  for (const PlanStep& step : plan_.steps) {
    Data_卡槽* card = battle_card(step.card);
    // A step that cannot act now is passed over and does not hold up later ones.
    if (!card || !card->ready() || seconds_played() < step.after || seconds_played() > step.until) continue;
    const Spot* spot = spot_for(step, *card);
    if (!spot) continue;
    // The carrier takes the card's turn on the same cell. The plant itself follows in a later
    // pass, once the carrier stands there.
    if (Data_卡槽* carrier = needed_carrier(*spot, *card)) card = carrier;
    if (card->ready() && card->affordable()) {
      plant(*card, *spot);
      return true;
    }
    // The card is ready but too dear: ending the pass here keeps later steps from spending what is
    // being saved.
    if (card->ready() && step.save_up) return false;
  }
  return false;
}

const Player::Spot* Player::spot_for(const PlanStep& step, const Data_卡槽& card) const {
  // The place of the column in the step's list, lower being better. Without a list all spots rank
  // the same and urgency alone decides.
  const auto rank = [&](const Spot& spot) { return std::ranges::find(step.columns, spot.column); };
  const Spot* best = nullptr;
  float best_urgency = 0;
  for (const Spot& spot : spots_) {
    if (!spot.cell || !allows(step.columns, spot.column) || !allows(step.rows, spot.row)) continue;
    if (best && rank(spot) > rank(*best)) continue;
    // The key holds the spot's address, so spots_ must not grow once planting has begun.
    const auto refusal = refused_.find({&spot, card.unit_tag().id()});
    if (refusal != refused_.end() && clock_time() < refusal->second) continue;
    const float need = urgency(spot, step);
    // A spot in a better column needs only some urgency, while one in an equal column must beat
    // the best so far. With columns 2 and 1 listed, a mild threat in column 2 wins over a grave
    // one in column 1. Ties stay with the earlier spot, and an urgency of 0 never qualifies.
    if (need <= (best && rank(spot) == rank(*best) ? best_urgency : 0) || !has_room(spot, step, card)) continue;
    best = &spot;
    best_urgency = need;
  }
  return best;
}

bool Player::has_room(const Spot& spot, const PlanStep& step, const Data_卡槽& card) const {
  const std::vector<Unit*> occupants = spot.cell->occupants();
  // For an upgrade, only the unit beneath matters, and the checks of ground and free place are
  // skipped.
  if (!step.onto.empty()) return std::ranges::count(occupants, step.onto, &Unit::标签) > 0;
  const bool suits = card.种植_所有 || (card.种植_水中单位 && spot.cell->格子类型_水中可放置) ||
                     (card.种植_空中单位 && spot.cell->格子类型_空中可放置) ||
                     (card.种植_地面单位 && (spot.cell->格子类型_地面可放置 || !plan_.carrier.empty()));
  // A land plant also suits a cell without ground if the plan has a carrier, which needed_carrier
  // then brings in.
  return suits && std::ranges::none_of(occupants, [&](const Unit* unit) { return takes_same_place(*unit, card); });
}

float Player::urgency(const Spot& spot, const PlanStep& step) const {
  if (step.when == Trigger::always) return 1;
  // The card is known to exist here, as follow_plan has found it before asking for a spot.
  const int own_camp = level().我是僵尸 ? 1 : battle_card(step.card)->record()->判断_阵营;
  // Cells that face both ways mean that the lanes are split at x = 0, and only units on the cell's
  // own side then count as in its lane.
  const bool two_sided =
      std::ranges::any_of(spots_, [&](const Spot& other) { return other.cell->方向 != spot.cell->方向; });

  float health = 0;
  for (const Unit* unit : battle().Obj总单位集) {
    if (!unit || unit->生命值_当前值 <= unit->生命值_临界值) continue;
    // Makes up for the units standing lower: for a cell at y 2, a unit at 1.2 has an offset of 0,
    // while one at -0.6 has -1.8 and is in another lane.
    const Vec2 offset = unit->object().position() - spot.position + Vec2{0, feet_below_cell};
    const bool in_lane =
        std::abs(offset.y) < lane_tolerance && (!two_sided || unit->object().position().x * spot.position.x > 0);
    if (unit->判断_阵营 == own_camp) {
      if (step.when == Trigger::no_friend && in_lane && unit->判断_移动型单位) return 0;
      continue;
    }
    // Without `against`, only moving units and bosses count. With it, the tag alone decides, so a
    // unit that stands still can count as well.
    if (step.against.empty() ? !unit->判断_移动型单位 && !unit->判断_Boss : unit->标签 != step.against) continue;
    // The larger of the two distances, so the reach is a square around the cell, not a circle.
    const bool near = std::max(std::abs(offset.x), std::abs(offset.y)) < step.reach;
    const bool counts = step.when == Trigger::crowd ? near : in_lane && (near || step.when != Trigger::danger);
    if (counts) health += unit->生命值_当前值 + unit->防具_当前值;
  }
  // No friend was met in the lane, and that is enough if no enemy is asked for.
  if (step.when == Trigger::no_friend && step.against.empty()) return 1;
  // A crowd counts from its full `health` on: against 1500, three enemies of 400 give 0, and four
  // give 1600. Otherwise the sum is the urgency, so the lane with the strongest enemies comes
  // first.
  return step.when == Trigger::crowd && health < step.health ? 0 : health;
}

Data_卡槽* Player::needed_carrier(const Spot& spot, const Data_卡槽& card) const {
  if (spot.cell->格子类型_地面可放置 || card.种植_水中单位 || card.种植_所有) return nullptr;
  // Null also results if the carrier's card is not to be had, and the caller then stays with its
  // own card.
  return std::ranges::any_of(spot.cell->occupants(), &Unit::底座_水承载) ? nullptr : battle_card(plan_.carrier);
}

void Player::plant(Data_卡槽& card, const Spot& spot) {
  // The taps run frames in which the card may vanish, so it is held by a reference that can tell,
  // and its tag is copied beforehand.
  const Ref<Data_卡槽> held = card;
  const Name tag = card.unit_tag();
  if (level().沙盒模式 && !card.object().active()) open_drawer_of(card.object());
  // A tap that cannot be made feeds no input, so one frame is run here to keep time moving.
  if (!tap(card.object())) wait_frames(1);
  const bool selected = held && held->选中;
  if (selected) tap(spot.cell->object());

  // A card still selected after the tap on the cell was not planted. Tapping it once more lets go
  // of it, so that the next action starts with nothing in hand.
  const bool kept = held && held->选中;
  if (kept) tap(held->object());
  // A card that could not be selected is put off for this cell just like one that the cell
  // refused.
  if (kept || !selected) refused_[{&spot, tag.id()}] = clock_time() + seconds_before_a_retry;
}

}  // namespace lawn
