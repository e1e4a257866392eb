#pragma once

// For the plants that the player aims, by dragging a marker from them.

#include "core/battle.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"

namespace lawn {

/// A stunned plant answers neither to a press nor to a release.
inline bool heeds_the_player(const Unit& plant) { return plant.属性修正_全局速度 * plant.属性修正_攻击速度 > 0; }

/// Whether the player takes hold of the plant in this frame.
inline bool grabbed(const Unit& plant) {
  constexpr float grab_radius = 1;
  return input().pointer_pressed() && heeds_the_player(plant) &&
         glm::distance(plant.position(), pointer_in_world()) < grab_radius;
}

/// Keeps the marker under the pointer. Returns whether the player lets go of it in this frame.
inline bool drag_marker(const Unit& plant, Object& marker) {
  if (input().pointer_held()) marker.set_position(pointer_in_world());
  return input().pointer_released() && heeds_the_player(plant);
}

/// Whether the pointer is within the scene, and the battle is not paused.
inline bool points_into_running_battle() {
  return game_speed() > 0 && !overlap_point(pointer_in_world(), layer::scene_bounds).empty();
}

}  // namespace lawn
