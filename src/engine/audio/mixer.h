#pragma once

#include <memory>
#include <string>
#include <vector>

namespace lawn {

/// The sound device. While there is no mixer, or it found no device, the game is silent and otherwise the same.
class Mixer {
 public:
  /// Names one playing of a sound. Once that has ended, it names nothing.
  using Voice = unsigned;

  struct Playback {
    float volume = 1;
    bool loop = false;
    bool streamed = false;  ///< Decoded as it plays. There is one stream, and the newest playback takes it.
  };

  Mixer();
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;
  ~Mixer();

  /// The mixer that has a device, if any.
  static Mixer* current();

  Voice play(const std::string& file, const Playback& playback);
  void set_volume(Voice voice, float volume);
  void set_paused(Voice voice, bool paused);
  void stop(Voice voice);

  /// Holds every sound where it is while the game is in the background.
  void set_suspended(bool suspended);

 private:
  struct Channel {
    Voice voice = 0;
    bool paused = false;
  };

  int start_effect(const std::string& file, const Playback& playback);
  int start_stream(const std::string& file, const Playback& playback);
  int channel_of(Voice voice) const;
  void apply_pause(int channel);

  struct Decoders;
  std::unique_ptr<Decoders> decoders_;
  std::vector<Channel> channels_;
  Voice last_voice_ = 0;
  bool suspended_ = false;
  bool subsystem_up_ = false;
};

}  // namespace lawn
