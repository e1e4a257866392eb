#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/object.h"

namespace lawn {

/// Outlives the scenes and plays the tune that belongs to the current one.
class Data_音乐播放器 final : public Component {
 public:
  Ref<AudioSource> Data_Audio;
  static inline Ref<Data_音乐播放器> Getmannger;

  Clip FIELD(音乐_主菜单);
  Clip FIELD(音乐_前院白天);
  Clip FIELD(音乐_前院黑夜);
  Clip FIELD(音乐_前院黑夜2);
  Clip FIELD(音乐_后院白天);
  Clip FIELD(音乐_郊外白天);
  Clip FIELD(音乐_郊外黑夜);
  Clip FIELD(音乐_Boss);
  bool Boss战 = false;
  bool 胜利 = false;  ///< Silences a battle's tune, but not the menu's.

  void wake() override;
  void start() override;
  void check(Checker& checker) const override;

 private:
  void step() override;
};

}  // namespace lawn
