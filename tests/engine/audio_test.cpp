/*
 * Checks how audio sources, clips and the mixer behave together, reading SDL_mixer's own channel
 * and music state to see what the device was really told to do. The fixture authors one Speaker
 * object that tests make after they have opened a Mixer on a chosen SDL driver. Sources are then
 * driven by running frames or seconds of game time, so that a change to a source reaches the
 * device through the frame.
 */
#include "engine/audio/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/mixer.h"
#include "engine/audio/ogg.h"
#include "tests/support/engine_test.h"

namespace lawn {
namespace {

class Audio : public EngineTest {
 protected:
  Audio() { author("Speaker:\n  AudioSource: {clip: gong, volume: 0.5}"); }

  static Mixer open_device(const char* driver) {
    // The override priority makes this choice win over an SDL_AUDIODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    return {};
  }
};

TEST_F(Audio, ASourceKeepsTimeWithNoDevice) {
  const Mixer mixer = open_device("absent");
  ASSERT_EQ(Mixer::current(), nullptr);
  AudioSource& source = *make("Speaker").get<AudioSource>();
  const float length = source.clip.length();
  source.play();
  run_seconds(length * 0.6f);
  source.pause();
  EXPECT_FALSE(source.playing());
  // A pause holds the position: the clip is 0.6 through, a full length passes unheard, then 0.3
  // brings it to 0.9 and 0.2 takes it past the end.
  run_seconds(length);
  source.play();
  run_seconds(length * 0.3f);
  EXPECT_TRUE(source.playing());
  run_seconds(length * 0.2f);
  EXPECT_FALSE(source.playing());
}

TEST_F(Audio, TheDeviceFollowsItsSources) {
  Mixer mixer = open_device("dummy");
  AudioSource& source = *make("Speaker").get<AudioSource>();
  source.loop = true;
  source.play();
  // Playing a source that already plays must not take a second channel.
  source.play();
  ASSERT_EQ(Mix_Playing(-1), 1);
  EXPECT_EQ(Mix_Volume(0, -1), MIX_MAX_VOLUME / 2);

  int rate = 0;
  Uint16 format = 0;
  int channels = 0;
  Mix_QuerySpec(&rate, &format, &channels);
  // For example, 44100 samples, 2 channels and 16 bits make 176400 bytes a second.
  const Uint32 bytes_a_second = rate * channels * SDL_AUDIO_BITSIZE(format) / 8;
  EXPECT_NEAR(source.clip.length(), static_cast<double>(Mix_GetChunk(0)->alen) / bytes_a_second, 0.02);

  source.volume = 0;
  run_frames(1);
  EXPECT_EQ(Mix_Volume(0, -1), 0);

  source.pause();
  mixer.set_suspended(true);
  mixer.set_suspended(false);
  EXPECT_EQ(Mix_Paused(0), 1) << "coming back to the game must not undo a pause";

  source.object().destroy();
  run_frames(1);
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(Audio, AVoiceThatLostTheStreamCannotStopItsSuccessor) {
  Mixer mixer = open_device("dummy");
  const std::string file = share_folder() + "/content/sound/effects/gong.ogg";
  const Mixer::Voice first = mixer.play(file, {.loop = true, .streamed = true});
  const Mixer::Voice second = mixer.play(file, {.loop = true, .streamed = true});
  // SDL_mixer has a single music stream, so the second play took it over and the first voice no
  // longer owns anything to halt.
  mixer.stop(first);
  EXPECT_TRUE(Mix_PlayingMusic());
  mixer.stop(second);
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(Audio, OnlyRealSoundsAreClips) {
  EXPECT_FALSE(Clip::find("no_such_sound"));
  EXPECT_FALSE(ogg_length(share_folder() + "/content/sound/voices.sfx"));
  EXPECT_FALSE(ogg_length("no_such_file.ogg"));
}

}  // namespace
}  // namespace lawn
