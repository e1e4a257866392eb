/*
 * Drives the menu scenes from one component. At its start it prepares settings, season and player
 * id, then shows the records and unlocked entries; after that, step refreshes whatever the current
 * scene needs. The refreshes are spaced out by a timer with a random threshold, while the colour
 * change runs in every scene on a timer of its own.
 */
#include "frontend/menu.h"

#include "core/keys.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/platform/services.h"
#include "engine/render/texture.h"
#include "frontend/launchers.h"

namespace lawn {

REGISTER(Data_主界面UI);

namespace {

constexpr float colour_period = 0.5f;

// Only ever switches on. An entry that is locked keeps the state that the scene gave it.
void show_if(Object* entry, bool unlocked) {
  if (entry && unlocked) entry->set_active(true);
}

void open_season() {
  // A positive S2存档 means that the attempts were already handed out. Without this mark, each start
  // of the menu would refill them to season_attempts.
  if (key::S2存档.get() > 0) return;
  key::挑战次数.set(season_attempts);
  key::S2存档.set(100);
}

}  // namespace

void ensure_player_id() {
  // UID2 stands for both halves and is written last, so an existing id is never replaced.
  if (key::UID2.get() > 0) return;
  const int letter = Random(services().entropy()).integer('A', 'Z' + 1);
  key::UID1.set(std::string(1, static_cast<char>(letter)));
  key::UID2.set(random_int(100'000'000, 200'000'000));
}

void Data_主界面UI::start() {
  纹理测试1 = 1;
  SetTextureQuality();
  start_settings();
  open_season();
  ensure_player_id();
  if (版本信息) 版本信息->text = "当前版本:" + services().version();
  show_endless_records();
  show_unlocked_entries();
}

void Data_主界面UI::list_operations(Operations& operations) {
  operations.add("SetTextureQuality", [this] { SetTextureQuality(); });
  operations.add("退出游戏", [] { services().quit(); });
  add_setting_operations(operations);
  add_endless_operations(operations);
  add_launchers(operations);
  add_link_operations(operations);
  add_scene_save_operations(operations);
}

void Data_主界面UI::step() {
  switch (world().scene_name().id()) {
    case Name("场景_加载界面").id(): show_if(开始加载, refresh_due(3, 5)); break;
    case Name("场景_主界面").id():
      if (refresh_due(0.2f, 0.3f)) refresh_main_menu();
      break;
    case Name("场景_成就查看").id():
      if (refresh_due(0.2f, 0.3f)) refresh_achievements();
      break;
    default: break;
  }
  cycle_revision_colour();
}

// The threshold is drawn anew on each call: with 0.2 and 0.3, a total of 0.25 is due if the draw
// is 0.22 but not if it is 0.28. All scenes share the one counter, so step may ask only once a
// frame.
bool Data_主界面UI::refresh_due(float least, float most) {
  避免卡顿数 += frame_time();
  if (避免卡顿数 <= random_float(least, most)) return false;
  避免卡顿数 = 0;
  return true;
}

void Data_主界面UI::refresh_main_menu() {
  show_if(存档显示开关, key::存档功能开启.on());
  show_if(种子模式, key::解锁种子模式.on());
  // The switch cannot stay on while the feature that it belongs to is locked.
  if (key::开关存档.on() && !key::存档功能开启.on()) key::开关存档.set(0);
  if (UID显示) {
    UID显示->text = fmt::format("挑战次数:{}\r\nUID：{}{}", key::挑战次数.get(), key::UID1.get(), key::UID2.get());
  }
  store_typed_waves();
  show_if(修改器, key::成就_二周目.on() && key::成就_无尽千波.on());
  show_hard_mode_entry();
  show_settings();
}

void Data_主界面UI::show_unlocked_entries() const {
  show_if(子弹开关, key::解锁沙盒.on());
  show_if(困难_僵王复仇, world().scene_name() == "场景_困难关卡选择" && key::开关困难模式.on());
  show_hard_mode_entry();
  show_if(特殊_我是僵尸, key::解锁我是僵尸.on());
}

// Unlike show_if, this also hides the entry when the switch is off, so it follows the setting both
// ways.
void Data_主界面UI::show_hard_mode_entry() const {
  if (困难_主要关卡) 困难_主要关卡->set_active(key::开关困难模式.on());
}

void Data_主界面UI::cycle_revision_colour() {
  if (!改版字) return;
  变色时间 += frame_time();
  if (变色时间 <= colour_period) return;
  // The draw starts at 1, so a channel lies between about 0.004 and 1; alpha stays at 1 and the
  // text never fades.
  const auto channel = [] { return random_float(1, 255) / 255; };
  改版字->color = {channel(), channel(), channel(), 1};
  变色时间 = 0;
}

void Data_主界面UI::SetTextureQuality() const {
  set_texture_limit(纹理测试1);
  log_line(fmt::format("Texture quality set to level {}", 纹理测试1));
}

}  // namespace lawn
