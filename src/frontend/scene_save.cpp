/*
 * Gives the menus operations that remember one scene with its level, return to it and wipe the
 * save. The spawner's own saving and loading are passed on to it, and do nothing while there is no
 * spawner.
 */
#include "core/keys.h"
#include "frontend/menu.h"
#include "level/spawner.h"

namespace lawn {
namespace {

constexpr int saved_picks = 9;

void 场景存档() {
  key::存档场景.set(world().scene_name().view());
  key::存档关卡.set(key::关卡.get());
}

void 场景读档() {
  // The level's name changes only if the scene could be loaded; after a failure the current one
  // stays.
  if (world().load_scene(Name(key::存档场景.get()))) key::关卡.set(key::存档关卡.get());
}

void 存档重置() {
  key::存档场景.set("");
  key::存档关卡.set("");
  for (const IntKey* number : {&key::读档执行, &key::读档执行1, &key::读档执行2, &key::读档执行3, &key::读档执行4,
                               &key::读档执行5, &key::存档执行5, &key::卡槽存档, &key::存档当前波数, &key::存档最大波数,
                               &key::存档出兵状态, &key::存档, &key::存档_阳光, &key::存档_单位数}) {
    number->set(0);
  }
  // The keys of the picks are numbered from 1, not 0.
  for (int slot = 1; slot <= saved_picks; ++slot) key::模式_卡槽(slot).set(0);
  key::存档初始出兵时间.set(0);
  key::存档时间.set(0);
}

}  // namespace

void add_scene_save_operations(Operations& operations) {
  operations.add("场景存档", 场景存档);
  operations.add("场景读档", 场景读档);
  operations.add("存档重置", 存档重置);
  operations.add("刷怪器保存数据", [] {
    if (const Data_刷怪器* spawner = Data_刷怪器::GetMannger) spawner->刷怪器存档();
  });
  operations.add("刷怪器读取数据", [] {
    if (Data_刷怪器* spawner = Data_刷怪器::GetMannger) spawner->刷怪器读取();
  });
}

}  // namespace lawn
