#pragma once

#include "engine/ui/pointer.h"
#include "engine/ui/widgets.h"
#include "tests/support/engine_test.h"

namespace lawn {

/// Works widgets as a player does.
class WidgetTest : public EngineTest {
 protected:
  /// Changes to a scene and lets it start.
  void open(Name scene);
  /// The object at that path, the first step of which may be anywhere in the scene. An active one is preferred.
  Object& at(std::string_view path) const;

  template <class T>
  T& widget(std::string_view path) const {
    return *at(path).get<T>();
  }
  const std::string& text_of(std::string_view path) const { return widget<Text>(path).text; }

  /// Scrolls to it and taps it. The test fails if a tap cannot reach it.
  void tap(const Object& object);
  void tap(std::string_view path) { tap(at(path)); }
  void tap_pixel(Vec2 pixel);
  /// Taps a field and replaces its text by typing.
  void type_into(std::string_view path, std::string text);
  /// Runs frames until all that was fed to the input has been seen.
  void settle_input();
};

}  // namespace lawn
