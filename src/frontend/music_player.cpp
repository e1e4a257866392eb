/*
 * Keeps the music going across scene changes. The first player to wake claims the shared
 * reference, and one that finds it taken destroys itself at its start. At each step the survivor
 * sets the volume from the settings, looks up the scene's name in a table and changes the clip
 * only if another one is wanted.
 */
#include "frontend/music_player.h"

#include <unordered_map>

#include "core/keys.h"

namespace lawn {

REGISTER(Data_音乐播放器);

namespace {

using Player = Data_音乐播放器;
using Tune = Clip Player::*;

/// Null in the scenes that go on with whatever is playing.
Tune tune_of(Name scene) {
  // Built on the first call and then kept. It holds pointers to members instead of clips, so it
  // needs no player; step() reads the clip from its own fields.
  static const auto tunes = [] {
    std::unordered_map<Name, Tune> table;
    const auto add = [&](Tune tune, std::initializer_list<Name> scenes) {
      for (const Name name : scenes) table[name] = tune;
    };
    add(&Player::音乐_主菜单,
        {"场景_主界面", "场景_图鉴", "场景_无尽模式", "场景_无尽模式2", "场景_无尽模式3", "场景_无尽模式4",
         "场景_更多无尽模式", "场景_更多无尽模式2", "场景_测试关卡选择", "场景_挑战关卡选择", "场景_冒险关卡选择"});
    add(&Player::音乐_前院白天,
        {"场景_PVP_前院白天", "场景_关卡_前院白天", "场景_挑战_西天取经", "场景_挑战_砸罐子", "场景_挑战_地刺之战",
         "场景_挑战_铁器时代", "场景_挑战_坚果保龄球", "场景_挑战_黄金时间", "场景_挑战_随机大作战", "场景_沙盒",
         "场景_无尽_前院白天", "场景_无尽_前院白天_肉鸽"});
    add(&Player::音乐_前院黑夜, {"场景_无尽_后院黑夜", "场景_挑战_探云手", "场景_关卡_后院黑夜"});
    add(&Player::音乐_前院黑夜2,
        {"场景_关卡_前院黑夜", "场景_无尽_前院黑夜", "场景_挑战_百变史莱姆", "场景_挑战_蘑菇派对"});
    add(&Player::音乐_Boss, {"场景_关卡_最终之战", "场景_关卡_僵王复仇"});
    add(&Player::音乐_后院白天, {"场景_关卡_后院白天", "场景_沙盒_后院", "场景_关卡_桥下白天", "场景_无尽_后院白天"});
    add(&Player::音乐_郊外白天, {"场景_关卡_郊外白天", "场景_无尽_郊外白天", "场景_挑战_病毒性扩散"});
    add(&Player::音乐_郊外黑夜, {"场景_关卡_郊外黑夜"});
    return table;
  }();
  const auto found = tunes.find(scene);
  return found == tunes.end() ? nullptr : found->second;
}

}  // namespace

void Data_音乐播放器::wake() {
  if (!Getmannger) Getmannger = this;
  object().keep_across_scenes();
  Data_Audio = object().get<AudioSource>();
}

void Data_音乐播放器::start() {
  if (Getmannger != this) object().destroy();
}

void Data_音乐播放器::check(Checker& checker) const { checker.require_before<AudioSource>(*this, "AudioSource"); }

void Data_音乐播放器::step() {
  // A surplus player that start() has condemned must not begin a second tune.
  if (object().doomed()) return;
  Data_Audio->volume = key::音乐量.get();
  const Tune tune = tune_of(world().scene_name());
  if (!tune) return;
  const Clip wanted = 胜利 && tune != &Player::音乐_主菜单 ? Clip() : this->*tune;
  // Without this test the tune would start afresh at every step. It also lets a victory swap in
  // the empty clip just once.
  if (Data_Audio->clip == wanted) return;
  Data_Audio->clip = wanted;
  Data_Audio->play();
}

}  // namespace lawn
