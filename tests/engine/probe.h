#pragma once

#include <gmock/gmock.h>

#include "engine/physics/collider.h"
#include "engine/scene/operation.h"
#include "tests/support/engine_test.h"

namespace lawn {

/// Writes down each callback that it gets, as "label.callback", and lets a test act inside one.
class Probe final : public Component, public TriggerListener {
 public:
  Name FIELD(label);
  float FIELD(number);
  Ref<Object> FIELD(partner);
  Template FIELD(spawn);
  SceneName FIELD(scene);
  std::vector<Call> FIELD(calls);

  std::function<void(std::string_view callback)> react;
  static inline std::vector<std::string> log;

  /// What was written since the last call, of the lines that hold that text.
  static std::vector<std::string> take_log(std::string_view holding = "");
  void note(std::string callback);

  void wake() override { note("wake"); }
  void start() override { note("start"); }
  void physics_step() override { note("physics"); }
  void step() override { note("step"); }
  void widget_step() override { note("widget"); }
  void animate() override { note("animate"); }
  void late_step() override { note("late"); }
  void on_destroy(DestroyCause cause) override { note(cause == DestroyCause::death ? "death" : "unload"); }
  void on_trigger_enter(Object& other) override { note("enter " + other.name.str()); }
  void on_trigger_exit(Object& other) override { note("exit " + other.name.str()); }
  void list_operations(Operations& operations) override;
};

class ProbeTest : public EngineTest {
 protected:
  ProbeTest() { Probe::log.clear(); }
};

}  // namespace lawn
