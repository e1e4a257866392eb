#pragma once

// A scene leaves out the widgets that its mode does not need, so all of these do nothing with an unset one.

#include <string>
#include <utility>

#include "engine/ui/widgets.h"

namespace lawn {

inline void show(Object* object, bool shown = true) {
  if (object) object->set_active(shown);
}

inline void show(const Component* widget, bool shown = true) {
  if (widget) widget->object().set_active(shown);
}

inline bool is_shown(const Object* object) { return object && object->active_self(); }

inline void set_text(Text* label, std::string text) {
  if (label) label->text = std::move(text);
}

inline void show_text(Text* label, std::string text) {
  show(label);
  set_text(label, std::move(text));
}

inline void set_brightness(Image* image, float brightness) {
  if (image) image->color = {brightness, brightness, brightness, 1};
}

}  // namespace lawn
