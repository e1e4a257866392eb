#include "core/keys.h"
#include "engine/audio/audio.h"
#include "engine/content/required_template.h"
#include "engine/scene/operation.h"
#include "engine/ui/widget.h"

namespace lawn {
namespace {

const RequiredTemplate tap_sound("tap_sound");

/// A pop-up that its button removes.
class Data_UI提示框 final : public Component {
  void list_operations(Operations& operations) override {
    operations.add("销毁", [this] { 销毁(); });
  }

  void 销毁() { object().destroy(); }
};
REGISTER(Data_UI提示框);

/// The sound of the control on its object. Unlike the sounds of a battle, it plays on through a change of scene.
class TapSound final : public Component, public TapListener {
  void on_tapped() override {
    if (!clip || effects_off()) return;
    AudioSource& source = *instantiate<AudioSource>(tap_sound, {0, 0});
    source.clip = clip;
    source.volume = key::音效量.get();
    source.play();
    source.object().keep_across_scenes();
    source.object().destroy_after(clip.length());
  }

  Clip FIELD(clip);
};
REGISTER(TapSound);

}  // namespace
}  // namespace lawn
