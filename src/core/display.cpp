#include "core/display.h"

#include <fmt/format.h>

#include <chrono>

#include "core/keys.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/render/font.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace lawn {
namespace {

/// Zooms its camera out until the whole lawn fits across the screen.
class 屏幕适配管理器 final : public Component {
  static constexpr float devWidth = Camera::least_width;
  static constexpr float ample_width = 40;
  /// The scenes that need more room than a lawn.
  static constexpr Name wide_scenes[] = {"场景_关卡_郊外白天", "场景_关卡_郊外黑夜", "场景_图鉴", "场景_图鉴_植物",
                                         "场景_成就查看"};

  void start() override {
    Camera& camera = *object().get<Camera>();
    const float aspect = screen_size().x / screen_size().y;
    const float width = 2 * camera.size * aspect;
    if (width < devWidth) camera.size = devWidth / (2 * aspect);
    if (width <= ample_width && std::ranges::count(wide_scenes, world().scene_name()) > 0) camera.size += width / 10;
  }

  void check(Checker& checker) const override { checker.require_before<Camera>(*this, "Camera"); }
};
REGISTER(屏幕适配管理器);

/// Shows the frame rate and the resolution in the corner while the debug setting is on.
/// It times its own drawing, since the logic's frames have a fixed length.
class 帧率检测管理器 final : public Drawable {
 public:
  float FIELD(checkInterval, 1);

  bool on_screen() const override { return true; }

  void draw(DrawList& list) const override {
    if (!key::开关调试.on()) return;
    sample();
    const Vec2 screen = screen_size();
    label(list, 0, fmt::format("FPS: {:.1f}", lastFPS));
    label(list, 1, fmt::format("分辨率: {}x{}", static_cast<int>(screen.x), static_cast<int>(screen.y)));
  }

 private:
  using Clock = std::chrono::steady_clock;

  void sample() const {
    const Clock::time_point now = Clock::now();
    const float dt = std::chrono::duration<float>(now - last_drawn_.value_or(now)).count();
    last_drawn_ = now;
    timer += dt;
    if (timer < checkInterval || dt <= 0) return;
    timer = 0;
    lastFPS = 1 / dt;
  }

  static void label(DrawList& list, int line, std::string_view text) {
    constexpr float margin = 10;
    constexpr float line_height = 20;
    const Vec2 top_left{margin, screen_size().y - margin - line_height * static_cast<float>(line)};
    list.text(layout_text(text, {.size = 16}), top_left, {}, {}, {.outline = 2});
  }

  mutable std::optional<Clock::time_point> last_drawn_;
  mutable float timer = 0;
  mutable float lastFPS = 0;
};
REGISTER(帧率检测管理器);

/// Hides a shield's picture when effects are off.
class 护盾管理器 final : public Component {
 public:
  Ref<Object> FIELD(护盾);

  void start() override { step(); }
  void step() override {
    if (护盾 && effects_off()) 护盾->set_active(false);
  }
};
REGISTER(护盾管理器);

}  // namespace

REGISTER(游戏时间管理器);

void 游戏时间管理器::SetTextureQuality() {
  level = std::clamp(level, 0, 100);
  set_texture_limit(level);
}

}  // namespace lawn
