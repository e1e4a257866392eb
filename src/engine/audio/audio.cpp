/*
 * Finds sound clips by file stem and plays them for game objects. The clips are listed once, on
 * the first lookup, and a set Clip points into that list. AudioSource counts the seconds itself
 * and treats the mixer as an optional output, so playing() answers alike with or without a device.
 */
#include "engine/audio/audio.h"

#include <filesystem>
#include <map>

#include "engine/audio/mixer.h"
#include "engine/audio/ogg.h"
#include "engine/content/asset_folders.h"
#include "engine/scene/world.h"

namespace lawn {

struct Clip::File {
  std::string stem;
  std::string path;
  std::optional<float> length;  ///< Read when the clip is first asked for.
};

namespace {

constexpr float longest_effect = 12;  // Seconds. Anything longer is music, and is streamed.
constexpr float longest_click = 0.5f;

using Library = std::map<std::string, Clip::File, std::less<>>;

Library list_clips() {
  Library library;
  std::error_code no_folder;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(asset_folders().sound, no_folder)) {
    const std::filesystem::path& path = entry.path();
    // Stems are the keys, so of two files with one stem in different folders only the last one
    // visited remains.
    if (path.extension() == ".ogg") library[path.stem()] = {path.stem(), path};
  }
  return library;
}

}  // namespace

Clip Clip::find(std::string_view stem) {
  static Library library = list_clips();
  Clip clip;
  if (const auto found = library.find(stem); found != library.end()) {
    File& file = found->second;
    // A file whose length cannot be read leaves the clip unset, which is why Clip::length() may
    // dereference the length of a set clip.
    if (!file.length) file.length = ogg_length(file.path);
    if (file.length) clip.file_ = &file;
  }
  return clip;
}

std::string_view Clip::name() const { return file_ ? file_->stem : std::string_view(); }

float Clip::length() const { return file_ ? *file_->length : 0; }

void read_field(const Node& node, Clip& value, Loader& loader) {
  if (!loader.expect(node, Node::Kind::scalar)) return;
  value = Clip::find(node.text);
  if (!value && !node.text.empty()) loader.fault(node, "no sound \"" + node.text + "\"");
}

void AudioSource::play() {
  Mixer* mixer = Mixer::current();
  // Only the paused clip itself resumes; if clip has changed meanwhile, the old sound is stopped
  // and the new one starts from zero.
  if (paused_ && sounding_ == clip) {
    paused_ = false;
    if (mixer) mixer->set_paused(voice_, false);
    return;
  }
  stop();
  // Set before the mixer is tested, so the clock runs even when nothing can be heard.
  sounding_ = clip;
  if (!mixer || !clip) return;
  voice_ = mixer->play(clip.file_->path, {.volume = volume, .loop = loop, .streamed = clip.length() > longest_effect});
  voice_volume_ = volume;
}

void AudioSource::pause() {
  if (!playing()) return;
  paused_ = true;
  if (Mixer* mixer = Mixer::current()) mixer->set_paused(voice_, true);
}

void AudioSource::stop() {
  if (Mixer* mixer = Mixer::current()) mixer->stop(voice_);
  sounding_ = {};
  paused_ = false;
  seconds_played_ = 0;
  voice_ = 0;
}

bool AudioSource::playing() const { return sounding_ && !paused_ && (loop || seconds_played_ < sounding_.length()); }

void AudioSource::start() {
  if (play_on_start) play();
}

void AudioSource::on_activity(bool active) {
  if (!active) stop();
}

void AudioSource::on_destroy(DestroyCause cause) {
  // The device runs a little behind the game, so a sound that has had its time is left to ring out.
  // So is the click of a button that changes the scene.
  const bool is_brief = !loop && sounding_.length() < longest_click;
  // A click of 0.3 seconds that is 0.1 in rings out when the scene unloads, but stops for other
  // causes. A paused sound is stopped, as its owner can no longer resume it.
  const bool rings_out = !paused_ && (!playing() || (is_brief && cause == DestroyCause::scene_unload));
  if (!rings_out) stop();
}

void AudioSource::late_step() {
  if (playing()) seconds_played_ += frame_time();
  if (Mixer* mixer = Mixer::current(); mixer && volume != voice_volume_) {
    mixer->set_volume(voice_, volume);
    voice_volume_ = volume;
  }
}

REGISTER(AudioSource);

}  // namespace lawn
