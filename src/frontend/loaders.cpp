#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"
#include "engine/ui/widgets.h"

namespace lawn {
namespace {

/// A bar that fills by itself, in uneven steps, and then makes way for the way in.
class SceneLoader final : public Component {
  void start() override { 加载场景数 += 1; }

  void step() override {
    if (loadingSlider) loadingSlider->set_value(加载场景数);
    if (loadingText) loadingText->text = fmt::format("加载进度：{}%", 加载场景数);
    if (加载场景数 < full && clock_time() > 加载最少时间 && 开始遍历) {
      加载场景数 += 1;
      加载最少时间 = clock_time() + random_float(0.04f, 0.15f);
    }
    if (加载场景数 < full) return;
    if (进入主界面) 进入主界面->set_active(true);
    if (加载条) 加载条->set_active(false);
  }

  static constexpr float full = 100;

  Ref<Slider> FIELD(loadingSlider);
  Ref<Text> FIELD(loadingText);
  float FIELD(加载场景数);    ///< The percentage shown.
  float FIELD(加载最少时间);  ///< When the next step may come.
  bool FIELD(开始遍历);
  Ref<Object> FIELD(进入主界面);
  Ref<Object> FIELD(加载条);
};
REGISTER(SceneLoader);

/// Loads a scene, and every template with it, over several frames, and shows how far it has come.
class SimpleSceneLoader final : public Component {
 public:
  /// The routine that does the loading, for the caller to run. Its last steps follow the change of scene, so they
  /// happen only for a loader that outlives it.
  std::function<bool()> LoadSceneAndJump(Name targetSceneName, std::function<void()> onLoadComplete) {
    return [self = Ref(this), job = Job{targetSceneName, std::move(onLoadComplete)}]() mutable {
      return self && (job.asyncLoad ? self->resume(job) : self->begin(job));
    };
  }

 private:
  struct Job {
    Name scene;
    std::function<void()> on_complete;
    float visualProgress = 0;
    float loadStartTime = 0;
    std::shared_ptr<SceneLoad> asyncLoad;
  };

  static bool IsSceneInBuild(Name sceneName) { return world().content().has("scene", sceneName); }

  bool begin(Job& job) const {
    job.loadStartTime = clock_time();
    UpdateLoadUI(0);
    if (!IsSceneInBuild(job.scene)) {
      say("场景不存在！");
      log_line(fmt::format("错误：场景「{}」未添加到场景列表！", job.scene));
      return false;
    }
    job.asyncLoad = world().load_scene_async(job.scene, true);
    return true;
  }

  bool resume(Job& job) const {
    const bool done = job.asyncLoad->progress >= 1;
    const float target = std::clamp(job.asyncLoad->progress / SceneLoad::ready, 0.0f, 1.0f);
    job.visualProgress = done ? 1 : lerp_clamped(job.visualProgress, target, frame_time() * progressSmoothSpeed);
    UpdateLoadUI(job.visualProgress);
    if (!done || clock_time() - job.loadStartTime < minLoadTime) return true;

    say("加载完成！");
    if (job.on_complete) job.on_complete();
    log_line(fmt::format("场景「{}」加载完成，已自动跳转", job.scene));
    return false;
  }

  void UpdateLoadUI(float progress) const {
    if (loadProgressSlider) loadProgressSlider->set_value(progress);
    say(fmt::format("加载中... {}%", std::nearbyint(progress * 100)));
  }

  void say(std::string status) const {
    if (progressText) progressText->text = std::move(status);
  }

  Ref<Slider> FIELD(loadProgressSlider);
  Ref<Text> FIELD(progressText);
  float FIELD(minLoadTime, 2);
  float FIELD(progressSmoothSpeed, 0.5f);  ///< The share of the gap that the shown progress closes in a second.
};
REGISTER(SimpleSceneLoader);

/// Sets a loader going as soon as its object is active.
class StartLoading final : public Component {
  SimpleSceneLoader* loader() const { return sceneLoader ? sceneLoader.get() : object().get<SimpleSceneLoader>(); }

  void start() override {
    if (!loader()) return log_line("未找到SimpleSceneLoader组件！请确保该组件已挂载或手动指定引用");
    run_routine(loader()->LoadSceneAndJump(targetScene, OnLoadFinished));
  }

  void check(Checker& checker) const override {
    if (!loader()) checker.fault("当前物体未挂载SimpleSceneLoader组件，建议手动挂载或指定引用");
  }

  static void OnLoadFinished() { log_line("场景加载完成（已满足最小加载时长），执行后续逻辑"); }

  Name FIELD(targetScene, "GameScene");
  Ref<SimpleSceneLoader> FIELD(sceneLoader);
};
REGISTER(StartLoading);

}  // namespace
}  // namespace lawn
