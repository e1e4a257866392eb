/*
 * Writes a lawn to the key store and rebuilds it from there, one numbered slot for each tagged
 * unit. Saving stores the sun, moves an endless run on by its waves and then fills the slots,
 * while restoring sets the sun and creates a unit from each usable slot. Both directions go
 * through the same field tables and key names, so they must change together. The operations
 * registered at the end bind a save and a read to each family of keys, which differ only in their
 * prefix and mode.
 */
#include "level/run_save.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/battle.h"
#include "core/planting_hooks.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "level/level_manager.h"
#include "plants/support/cosmic_flower.h"

namespace lawn {
namespace {

/// A field of the unit record, and the name of the key that holds it.
template <class T>
struct SavedField {
  std::string_view name;
  T Unit::*field;
};

// Each row is both written and read back, and its name becomes part of the stored key, so renaming
// one cuts off the values in existing saves. Floats listed here must also be finite for a slot to
// be restored.
constexpr SavedField<float> saved_floats[] = {
    {"单位方向", &Unit::判断_前进方向},          {"单位生命值", &Unit::生命值_当前值},
    {"单位防具值", &Unit::防具_当前值},          {"状态_豌豆教父BUFF", &Unit::状态_豌豆教父BUFF},
    {"状态_贪食茄贡品", &Unit::状态_贪食茄贡品},
};
constexpr SavedField<int> saved_ints[] = {
    {"单位阵营", &Unit::判断_阵营},
    {"单位宇宙能量", &Unit::宇宙能量_当前值},
    {"状态_蛇草头", &Unit::状态_蛇草头},
};
constexpr SavedField<bool> saved_flags[] = {
    {"特性_使用咖啡豆", &Unit::特性_使用咖啡豆},
    {"状态_无法移动", &Unit::状态_无法移动},
};

/// Far beyond the boundaries of any lawn.
constexpr float farthest_place = 1000;

// A coordinate that is not a number fails both comparisons, so it is refused as well.
bool is_place(Vec2 point) { return std::abs(point.x) <= farthest_place && std::abs(point.y) <= farthest_place; }

/// The keys of one saved unit.
class UnitSlot {
 public:
  UnitSlot(const RunSave& family, int index) : prefix_(family.prefix), endless_(family.mode), index_(index) {}

  // Replaces the kind that an earlier save may have left under this number. The slot's other keys
  // keep their old values.
  void leave_empty() const { store().set_string(key("单位种类"), ""); }

  void save(const Unit& unit) const {
    // The kind is stored as a full template name, which restore looks up as it stands.
    store().set_string(key("单位种类"), "Obj_" + unit.标签.str());
    set_point("单位x", "单位y", unit.position());
    set_point("单位初始x", "单位初始y", unit.初始位置);
    for (const auto& [name, field] : saved_floats) store().set_float(key(name), unit.*field);
    for (const auto& [name, field] : saved_ints) store().set_int(key(name), unit.*field);
    for (const auto& [name, field] : saved_flags) store().set_int(key(name), unit.*field ? 1 : 0);
    if (const auto* mortar = unit.object().get<PitcherMortar>()) {
      store().set_string(key("西瓜迫击炮子弹"), mortar->ammunition().view());
    }
    // What follows belongs to endless runs only; a scene save ends here.
    if (!endless_) return;

    store().set_float(key("升级等级"), unit.升级等级);
    if (const auto* flower = unit.object().get<AI_宇宙花ai>()) {
      store().set_int(key("宇宙花前后左右大方向"), flower->前后左右);
      store().set_int(key("宇宙花前后左右小方向"), flower->方向);
      store().set_float(key("宇宙花初始方向"), flower->初始方向);
    }
  }

  // Everything is checked before the unit is created, so a bad slot leaves nothing half-built on
  // the lawn.
  void restore() const {
    const Template kind = find_template(Name(store().get_string(key("单位种类"))));
    if (!kind.get<Unit>() || !holds_sound_numbers()) return;

    Unit& unit = *instantiate<Unit>(kind, point("单位x", "单位y"));
    unit.初始位置 = point("单位初始x", "单位初始y");
    for (const auto& [name, field] : saved_floats) unit.*field = number(name);
    for (const auto& [name, field] : saved_ints) unit.*field = whole_number(name);
    for (const auto& [name, field] : saved_flags) unit.*field = whole_number(name) == 1;
    // The blessings depend on the states read just above. The mortar comes after them because it
    // assigns the damage outright instead of adding to it.
    renew_blessings(unit);
    reload_mortar(unit);
    unit.无尽创建 = true;
    if (!endless_) return;

    unit.升级等级 = number("升级等级");
    if (auto* flower = unit.object().get<AI_宇宙花ai>()) {
      flower->前后左右 = whole_number("宇宙花前后左右大方向");
      flower->方向 = whole_number("宇宙花前后左右小方向");
      flower->初始方向 = number("宇宙花初始方向");
    }
  }

 private:
  // The index follows the name directly: prefix 存档, name 单位种类 and index 3 give 存档_单位种类3.
  // stored_slots takes the same form apart again.
  Name key(std::string_view name) const { return prefix_ + fmt::format("_{}{}", name, index_); }
  float number(std::string_view name) const { return store().get_float(key(name)); }
  int whole_number(std::string_view name) const { return store().get_int(key(name)); }
  Vec2 point(std::string_view x, std::string_view y) const { return {number(x), number(y)}; }

  void set_point(std::string_view x, std::string_view y, Vec2 point) const {
    store().set_float(key(x), point.x);
    store().set_float(key(y), point.y);
  }

  // Floats come from the store unchecked, and one that is not finite would spread through later
  // arithmetic. The direction must lie between -1 and 1. The upgrade level is tested for a scene
  // save too, although only runs use it.
  bool holds_sound_numbers() const {
    const auto finite = [this](const SavedField<float>& saved) { return std::isfinite(number(saved.name)); };
    return is_place(point("单位x", "单位y")) && is_place(point("单位初始x", "单位初始y")) &&
           std::ranges::all_of(saved_floats, finite) && std::abs(number("单位方向")) <= 1 &&
           std::isfinite(number("升级等级"));
  }

  /// The pea godfather's and the offering's gifts raise values that a slot does not hold.
  static void renew_blessings(Unit& unit) {
    // A template with 20 damage, 300 maximum health and size 1 becomes 40, 600 and 1.15. Current
    // health is left alone, since the slot holds it.
    if (unit.状态_豌豆教父BUFF > 0) {
      unit.攻击_伤害值 += 20;
      unit.生命值_上限值 += 300;
      unit.属性修正_尺寸 *= 1.15f;
    }
    if (unit.状态_贪食茄贡品 > 0) unit.生命值_上限值 += 500;
  }

  /// With ammunition that is no pitcher's, the mortar keeps what its template has.
  void reload_mortar(Unit& unit) const {
    auto* mortar = unit.object().get<PitcherMortar>();
    if (!mortar) return;
    const std::string name = store().get_string(key("西瓜迫击炮子弹"), "西瓜投手");
    const Unit* pitcher = unit_template(Name(name)).get<Unit>();
    // Both the pitcher and its bullet template must exist before anything changes, so ammunition
    // and damage are replaced together or not at all.
    if (!pitcher || !find_template(Name("QZ_子弹_") + name)) return;
    mortar->load_ammunition(Name(name));
    unit.攻击_伤害值 = pitcher->攻击_伤害值;
  }

  Name prefix_;
  bool endless_;
  int index_;
};

IntKey sun_key(const RunSave& family) { return IntKey(family.prefix + "_阳光"); }
IntKey count_key(const RunSave& family) { return IntKey(family.prefix + "_单位数"); }

/// The zombie player meets a newly sown lawn in each wave.
bool keeps_units(const RunSave& family) { return !family.mode || family.mode->number != zombie_placing_mode; }

// Modes numbered above 4 also leave out the units marked 单位集刷新; the scene save and the lower modes
// keep them.
bool is_kept(const Unit* unit, const RunSave& family) {
  const bool drops_scenery = family.mode && family.mode->number > 4;
  return unit && !unit->特性_非实体单位 && !(drops_scenery && unit->单位集刷新);
}

// The current and the saved wave always receive the same number, while the best wave can only
// rise.
void pass_wave(const EndlessMode& mode) {
  const int wave = wave_sum(mode.current_wave().get(), key::无尽_跳波数.get());
  mode.current_wave().set(wave);
  mode.saved_wave().set(wave);
  if (mode.best_wave().get() < wave) mode.best_wave().set(wave);
}

/// Goes by the keys that exist, so that a damaged count costs no time.
std::set<int> stored_slots(const RunSave& family) {
  const std::string stem = family.prefix.str() + "_单位种类";
  const int count = count_key(family).get();
  std::set<int> slots;
  for (const Name key : store().keys()) {
    if (!key.view().starts_with(stem)) continue;
    // The rest of the key must parse as a number below the count. With a count of 12, indices 0 to
    // 11 pass and slot 12, left from a larger lawn, is ignored.
    const std::optional<int> index = parse_int(key.view().substr(stem.size()));
    if (index && *index >= 0 && *index < count) slots.insert(*index);
  }
  return slots;
}

}  // namespace

// Sun and waves are stored before the test for units, so the mode that keeps no units still makes
// progress.
void RunSave::save() const {
  IntKey(prefix).set(1);
  sun_key(*this).set(level().资源_阳光);
  if (mode) pass_wave(*mode);
  if (!keeps_units(*this)) return;

  int count = 0;
  for (const Object* object : world().find_tagged(tag::unit)) {
    // A unit that is not kept still uses up a number. Every slot below the count is thus written
    // anew, and none can show a unit from an older save.
    const UnitSlot slot(*this, count++);
    if (const Unit* unit = object->get<Unit>(); is_kept(unit, *this)) {
      slot.save(*unit);
    } else {
      slot.leave_empty();
    }
  }
  count_key(*this).set(count);
}

void RunSave::restore() const {
  // The stored sun may be anything: 20000 becomes 9975 and a negative amount becomes 0.
  level().资源_阳光 = std::clamp(sun_key(*this).get(), 0, Mannger_UI管理器::currency_cap);
  if (!keeps_units(*this)) return;
  for (const int index : stored_slots(*this)) UnitSlot(*this, index).restore();
}

void Mannger_UI管理器::add_save_operations(Operations& operations) {
  const auto add_pair = [&](Name saver, Name reader, RunSave family) {
    // The family is captured by value because the operations run long after this function's
    // parameter is gone.
    operations.add(saver, [family] { family.save(); });
    operations.add(reader, [family] { family.restore(); });
  };
  const auto run = [](int mode) { return RunSave::of(*find_endless_mode(mode)); };
  add_pair("存档保存数据", "存档读取数据", scene_save);
  add_pair("无尽保存数据", "无尽读取数据", run(1));
  add_pair("无尽保存数据2", "无尽读取数据2", run(2));
  add_pair("无尽保存数据3", "无尽读取数据3", run(3));
  add_pair("无尽保存数据4", "无尽读取数据4", run(4));
  // The choice between the roguelike and mode 5 is made when the operations are listed, not when
  // one is called.
  add_pair("更多无尽保存数据", "更多无尽读取数据", run(roguelike() ? roguelike_mode : 5));
}

}  // namespace lawn
