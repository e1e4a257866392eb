/*
 * Runs a world frame by frame for one test and turns content faults into failures. Times in
 * seconds become whole frames, and these drive the world. A restart replaces the world but keeps
 * the content and the store.
 */
#include "tests/support/engine_test.h"

#include <stdexcept>

namespace lawn {

EngineTest::EngineTest() { restart(); }

EngineTest::~EngineTest() {
  // The world goes first, so that a fault recorded while it is torn down is still reported below.
  world_.reset();
  for (const Fault& fault : content.faults()) ADD_FAILURE() << fault.message();
  // The shipped content outlives a test, so faults counted before this one began are skipped.
  for (const Fault& fault : std::span(Content::shipped().faults()).subspan(earlier_faults_)) {
    ADD_FAILURE() << fault.message();
  }
}

void EngineTest::author(std::string yaml) { content.add_text("test.yaml", std::move(yaml)); }

Object& EngineTest::make(Name path, Vec2 position) {
  Object* object = instantiate(find_template(path), position);
  if (!object) throw std::invalid_argument("no template " + path.str());
  return *object;
}

void EngineTest::run_frames(int count) {
  for (int i = 0; i < count; ++i) world_->run_frame();
}

void EngineTest::run_seconds(float seconds) { run_frames(static_cast<int>(std::lround(seconds / frame_time()))); }

bool EngineTest::run_until(const std::function<bool()>& condition, float seconds) {
  for (long frames = std::lround(seconds / frame_time()); frames > 0; --frames) {
    if (condition()) return true;
    world_->run_frame();
  }
  // Looks once more, since the last frame may have made it true.
  return condition();
}

void EngineTest::restart(std::uint64_t seed) { world_.emplace(content, store_, system, seed); }

}  // namespace lawn
