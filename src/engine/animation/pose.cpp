/*
 * Turns an animation at a phase into a transform and an opacity for each bone. `sample` fills the
 * channels, `blend` may mix in another sampled pose, and `solve` works from parent to child;
 * `transform` and `alpha` hold good only after it.
 */
#include "engine/animation/pose.h"

#include "engine/render/atlas.h"

namespace lawn {

void Pose::sample(const Rig& rig, const Animation* animation, float phase) {
  PosedBone rest;
  for (std::size_t i = 0; i < rest.channels.size(); ++i) rest.channels[i] = rest_value(static_cast<Channel>(i));
  // Resets the bones completely, so a reused pose keeps nothing of its last rig or animation.
  bones_.assign(rig.bones.size(), rest);
  if (!animation) return;

  const float at = animation->curve_phase(phase);
  for (const auto& [bone, channel, curve] : animation->tracks) {
    // Exaggerating a stride would make the feet slide.
    const bool exact = channel == Channel::alpha || rig.bones[bone].joint == Bone::Joint::planted;
    // The amount scales the distance from rest, not the value: a scale of 1.2 at amount 2 becomes
    // 1.4.
    bones_[bone][channel] += (curve.at(at) - rest_value(channel)) * (exact ? 1 : animation->amount);
  }
}

void Pose::blend(const Pose& other, float share) {
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    PosedBone& own = bones_[i];
    // A copy, as its turn is adjusted: going from 350 to 10 it becomes 370, a step of 20 forward.
    PosedBone target = other.bones_[i];
    // The short way round, or a wheel would unwind.
    target[Channel::turn] = own[Channel::turn] + std::remainder(target[Channel::turn] - own[Channel::turn], 360.0f);
    for (std::size_t c = 0; c < own.channels.size(); ++c) {
      own.channels[c] += (target.channels[c] - own.channels[c]) * share;
    }
  }
}

void Pose::solve(const Rig& rig) {
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const Bone& bone = rig.bones[i];
    PosedBone& posed = bones_[i];
    posed.transform = place(bone, posed);
    // Opacity multiplies down the chain, and parents are solved first.
    posed.alpha = std::clamp(posed[Channel::alpha], 0.0f, 1.0f) * (bone.parent < 0 ? 1 : alpha(bone.parent));
  }
}

Vec2 Pose::PosedBone::offset() const { return from_art_units({(*this)[Channel::x], (*this)[Channel::y]}); }

Affine Pose::PosedBone::shape() const {
  const PosedBone& pose = *this;
  const float squash = pose[Channel::squash];
  // Squash trades height for width: 0.8 makes a bone 0.8 as tall and 1.2 as wide.
  const Vec2 stretch{pose[Channel::sx] * (2 - squash), pose[Channel::sy] * squash};
  Affine shape = Affine::from({}, -pose[Channel::turn], stretch * pose[Channel::scale]);
  if (pose[Channel::lean] != 0) shape = shape * Affine{.y = {std::tan(radians(pose[Channel::lean])), 1}};
  return shape;
}

Affine Pose::place(const Bone& bone, const PosedBone& posed) const {
  const Affine parent = bone.parent < 0 ? Affine{} : transform(bone.parent);
  const Affine to_pivot{.origin = -bone.pivot};
  Affine shape = posed.shape();
  Affine frame = bone.joint == Bone::Joint::fixed ? parent : transform(Rig::figure);
  // Whatever the joint, the pivot goes where the parent carries it; the joint decides only whose
  // axes apply.
  frame.origin = parent.point(bone.pivot);
  if (bone.joint == Bone::Joint::planted && bone.pivot.y > 0) {
    const Vec2 sole = transform(Rig::figure).point(Vec2{bone.pivot.x, 0} + posed.offset());
    // Stretches the leg from sole to hip. With a pivot height of 40, the hip at (0, 30) and the
    // sole at (10, 0), the axis is (-0.25, 0.75), and 40 units down it from the hip lies the sole.
    frame.y = (frame.origin - sole) / bone.pivot.y;
  } else {
    shape.origin = posed.offset();
  }
  return frame * shape * to_pivot;
}

}  // namespace lawn
