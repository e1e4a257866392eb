#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace lawn {

/// A trigger box in its object's space. Which others it meets follows from the objects' layers.
class BoxCollider final : public Component {
 public:
  Vec2 FIELD(size, 1, 1);
  Vec2 FIELD(offset, 0, 0);

  /// Switching it off forgets its overlaps, so on again gives fresh enters.
  void set_enabled(bool on);
  /// The upright rectangle around it, in the world.
  Rect bounds() const;

  void wake() override;
  void on_activity(bool active) override;

 private:
  friend class Physics;

  bool listens_ = false;
  std::uint64_t id_ = 0;     ///< Rises in creation order.
  std::uint32_t epoch_ = 0;  ///< Rises each time it forgets its overlaps.
};

/// For a component that wants to hear of its object's overlaps. A pair where neither side listens is never tested.
class TriggerListener {
 public:
  virtual void on_trigger_enter(Object& /*other*/) {}
  virtual void on_trigger_exit(Object& /*other*/) {}

 protected:
  ~TriggerListener() = default;
};

/// The objects whose colliders hold a point, edges included, in creation order; with `layer`, only those on it.
std::vector<Object*> overlap_point(Vec2 point, Name layer = {});
/// The same for an upright box, which may be flat.
std::vector<Object*> overlap_box(Vec2 centre, Vec2 size, Name layer = {});

}  // namespace lawn
