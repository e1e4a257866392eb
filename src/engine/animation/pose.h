#pragma once

#include <array>
#include <vector>

#include "engine/animation/rig.h"

namespace lawn {

/// The value of a channel that leaves a bone as drawn.
constexpr float rest_value(Channel channel) { return channel < Channel::sx ? 0 : 1; }

/// Where every bone of a rig stands at one moment.
class Pose {
 public:
  /// Takes the pose of an animation at a phase, or with none the rest pose.
  void sample(const Rig& rig, const Animation* animation, float phase);
  /// Moves this share of the way toward another pose of the same rig.
  void blend(const Pose& other, float share);
  /// Works out `transform` and `alpha`.
  void solve(const Rig& rig);

  /// From the drawing at rest to the drawing posed, for what lies on that bone.
  const Affine& transform(int bone) const { return bones_[bone].transform; }
  float alpha(int bone) const { return bones_[bone].alpha; }

 private:
  struct PosedBone {
    float& operator[](Channel channel) { return channels[static_cast<int>(channel)]; }
    float operator[](Channel channel) const { return channels[static_cast<int>(channel)]; }
    Vec2 offset() const;
    Affine shape() const;

    std::array<float, static_cast<int>(Channel::count)> channels;
    Affine transform;
    float alpha = 1;
  };

  Affine place(const Bone& bone, const PosedBone& posed) const;

  std::vector<PosedBone> bones_;
};

}  // namespace lawn
