#pragma once

#include "engine/scene/component.h"

namespace lawn {

/// A sound or a tune, authored as the stem of its file under `content/sound`. It may be unset.
class Clip {
 public:
  static constexpr bool is_asset = true;
  struct File;

  Clip() = default;
  /// Unset if there is no such clip.
  static Clip find(std::string_view stem);

  explicit operator bool() const { return file_ != nullptr; }
  friend bool operator==(Clip, Clip) = default;

  std::string_view name() const;
  /// In seconds. It is known even with no sound device.
  float length() const;

 private:
  friend class AudioSource;
  const File* file_ = nullptr;
};

void read_field(const Node& node, Clip& value, Loader& loader);

/// Plays one clip at a time, until its object is switched off or gone. It acts the same with no sound device.
class AudioSource final : public Component {
 public:
  /// Plays `clip` from its beginning, or goes on with it after a pause. With no clip it only stops.
  void play();
  void pause();
  void stop();
  bool playing() const;

  void start() override;
  void on_activity(bool active) override;
  void on_destroy(DestroyCause) override;

  Clip FIELD(clip);
  float FIELD(volume, 1);
  bool FIELD(loop);
  bool FIELD(play_on_start);

 private:
  void late_step() override;

  Clip sounding_;
  bool paused_ = false;
  float seconds_played_ = 0;
  unsigned voice_ = 0;
  float voice_volume_ = 0;
};

}  // namespace lawn
