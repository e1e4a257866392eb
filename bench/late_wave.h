#pragma once

#include <vector>

#include "core/endless_modes.h"
#include "core/unit.h"
#include "engine/platform/services.h"
#include "engine/scene/world.h"

namespace lawn {

/// A run of the first endless mode, far along, with a plant in every cell of the lawn.
class LateWave {
 public:
  static constexpr const EndlessMode& mode = endless_modes.front();

  /// The wave has begun, and sends nothing of its own.
  LateWave(Content& content, Store& store);

  /// Sets a mixed crowd before the lawn, and lets it close in.
  void besiege(int zombies);
  /// A frame of the siege. Now and then it heals both sides and replaces those who were crushed or thrown away.
  void run_frame();

 private:
  struct Post {
    Template kind;
    Vec2 position;
    Ref<Unit> holder;
  };

  void man_posts();

  ScriptedServices services_;
  World world_;
  std::vector<Post> posts_;
};

}  // namespace lawn
