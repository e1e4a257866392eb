#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/platform/services.h"
#include "engine/scene/world.h"
#include "engine/store/store.h"

namespace lawn {

inline std::ostream& operator<<(std::ostream& out, Name name) { return out << '"' << name.view() << '"'; }

/// Lets an assertion compare a name with a literal, which reaches it too late to be interned at compile time.
inline bool operator==(Name name, const char* text) { return name.view() == text; }

/// A headless world on the shipped content, with an empty store. A content fault fails the test.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Adds entries for this test alone. They may extend and name shipped ones.
  void author(std::string yaml);
  /// An instance of a template that must exist.
  Object& make(Name path, Vec2 position = {0, 0});

  void run_frames(int count);
  void run_seconds(float seconds);
  /// Runs until the condition holds. False if it does not within that time.
  bool run_until(const std::function<bool()>& condition, float seconds);
  /// Starts the program anew: another world on the same store.
  void restart(std::uint64_t seed = 1);

  Content content{"", &Content::shipped()};
  ScriptedServices system;

 private:
  Store store_;
  std::optional<World> world_;
  std::size_t earlier_faults_ = Content::shipped().faults().size();
};

}  // namespace lawn
