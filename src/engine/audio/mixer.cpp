/*
 * Plays sounds through SDL_mixer: effects as loaded chunks on 64 channels, and one streamed sound
 * as its music. A playback gets a voice number that is stored with its channel; later calls look
 * the channel up by voice and do nothing once another playback has taken it. decoders_ exists only
 * if the device opened, and current() gives a mixer only then, so play() reached that way has its
 * decoders in place.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace lawn {
namespace {

constexpr int sample_rate = 44100;
constexpr int buffer_samples = 1024;
constexpr int effect_channels = 64;
// The stream takes the slot after the effects, index 64, so voices and pauses are kept in one list
// for both.
constexpr int stream_channel = effect_channels;
// Equals what Mix_GroupAvailable and Mix_PlayChannel return on failure, so their results can be
// passed on as they are.
constexpr int no_channel = -1;

Mixer* open_mixer = nullptr;

int mixer_volume(float volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

int repeats(const Mixer::Playback& playback) { return playback.loop ? -1 : 0; }

}  // namespace

struct Mixer::Decoders {
  using Effect = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

  std::map<std::string, Effect> effects;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> stream{nullptr, Mix_FreeMusic};
};

Mixer::Mixer() : channels_(stream_channel + 1) {
  // With no device the subsystem stays up all the same, as shutting it down waits for SDL's search for devices, and
  // the first frame would wait with it.
  subsystem_up_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystem_up_ || Mix_OpenAudio(sample_rate, MIX_DEFAULT_FORMAT, 2, buffer_samples) != 0) return;
  Mix_AllocateChannels(effect_channels);
  decoders_ = std::make_unique<Decoders>();
  open_mixer = this;
}

Mixer::~Mixer() {
  if (decoders_) {
    open_mixer = nullptr;
    // Chunks and music are freed while the device is still open.
    decoders_.reset();
    Mix_CloseAudio();
    Mix_Quit();
  }
  if (subsystem_up_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer* Mixer::current() { return open_mixer; }

Mixer::Voice Mixer::play(const std::string& file, const Playback& playback) {
  const int channel = playback.streamed ? start_stream(file, playback) : start_effect(file, playback);
  if (channel == no_channel) return 0;
  channels_[channel] = {.voice = ++last_voice_};
  // A sound started while the game is suspended is held at once.
  apply_pause(channel);
  return last_voice_;
}

int Mixer::start_effect(const std::string& file, const Playback& playback) {
  const auto [entry, is_new] = decoders_->effects.try_emplace(file, nullptr, Mix_FreeChunk);
  // A file that fails to load keeps its empty entry and is not tried again.
  if (is_new) entry->second.reset(Mix_LoadWAV(file.c_str()));
  const int channel = Mix_GroupAvailable(-1);
  if (!entry->second || channel == no_channel) return no_channel;
  Mix_Volume(channel, mixer_volume(playback.volume));
  return Mix_PlayChannel(channel, entry->second.get(), repeats(playback));
}

int Mixer::start_stream(const std::string& file, const Playback& playback) {
  // The new file is loaded first, then the former music is freed, which halts it even if the load
  // failed.
  decoders_->stream.reset(Mix_LoadMUS(file.c_str()));
  if (!decoders_->stream) return no_channel;
  Mix_VolumeMusic(mixer_volume(playback.volume));
  return Mix_PlayMusic(decoders_->stream.get(), repeats(playback)) == 0 ? stream_channel : no_channel;
}

void Mixer::set_volume(Voice voice, float volume) {
  const int channel = channel_of(voice);
  if (channel == stream_channel) {
    Mix_VolumeMusic(mixer_volume(volume));
  } else if (channel != no_channel) {
    Mix_Volume(channel, mixer_volume(volume));
  }
}

void Mixer::set_paused(Voice voice, bool paused) {
  const int channel = channel_of(voice);
  if (channel == no_channel) return;
  channels_[channel].paused = paused;
  apply_pause(channel);
}

void Mixer::stop(Voice voice) {
  const int channel = channel_of(voice);
  if (channel == no_channel) return;
  channels_[channel] = {};
  channel == stream_channel ? Mix_HaltMusic() : Mix_HaltChannel(channel);
}

void Mixer::set_suspended(bool suspended) {
  suspended_ = suspended;
  if (!decoders_) return;
  // Each channel keeps its own paused flag, so one paused by its owner stays held when the game
  // resumes.
  for (int channel = 0; channel <= stream_channel; ++channel) apply_pause(channel);
}

int Mixer::channel_of(Voice voice) const {
  const auto found = std::ranges::find(channels_, voice, &Channel::voice);
  // Idle channels hold voice 0, which the search would match, hence the separate test.
  return voice == 0 || found == channels_.end() ? no_channel : static_cast<int>(found - channels_.begin());
}

void Mixer::apply_pause(int channel) {
  const bool held = suspended_ || channels_[channel].paused;
  if (channel == stream_channel) {
    held ? Mix_PauseMusic() : Mix_ResumeMusic();
  } else {
    held ? Mix_Pause(channel) : Mix_Resume(channel);
  }
}

}  // namespace lawn
