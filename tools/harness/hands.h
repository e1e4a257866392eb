#pragma once

#include <string_view>

#include "engine/ui/widgets.h"

// What a person can do to the game. Each function feeds real input and runs the frames that this takes.

namespace lawn {

void wait_frames(int count);
void wait_seconds(float seconds);

void tap_pixel(Vec2 pixel);
void tap_world(Vec2 point);
/// Scrolls a widget into view and taps it. False, and no tap, if it is hidden or covered.
bool tap(const Object& widget);
/// Presses at one point of the world, moves to another and lets go.
void drag_world(Vec2 from, Vec2 to);

/// The visible buttons that call an operation, in creation order; with `argument`, only those that pass it.
std::vector<Button*> buttons_calling(Name operation, std::optional<Name> argument = {});
/// Taps the first of them that can be reached. False if none can.
bool tap_button(Name operation, std::optional<Name> argument = {});

}  // namespace lawn
