#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

namespace lawn {

using Vec2 = glm::vec2;

constexpr float pi = 3.14159265358979f;
constexpr float radians(float degrees) { return degrees * (pi / 180); }
constexpr float degrees(float radians) { return radians * (180 / pi); }

/// From `a` to `b` as `t` goes from 0 to 1, and no further.
template <class T>
constexpr T lerp_clamped(T a, T b, float t) {
  return a + (b - a) * std::clamp(t, 0.0f, 1.0f);
}

/// The direction of `v`, or zero if it is too short to have one.
inline Vec2 normalized(Vec2 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec2{0, 0};
}

/// One step of at most `reach` toward `to`.
inline Vec2 move_towards(Vec2 from, Vec2 to, float reach) {
  const float distance = glm::distance(from, to);
  return distance == 0 || distance <= reach ? to : from + (to - from) * (reach / distance);
}

/// A colour or a tint. Channels may exceed 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  friend constexpr bool operator==(Color, Color) = default;
  friend constexpr Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend constexpr Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend constexpr Color operator*(Color x, float k) { return {x.r * k, x.g * k, x.b * k, x.a * k}; }
};

/// An upright rectangle, edges included.
struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect around(Vec2 centre, Vec2 size) { return {centre - size * 0.5f, centre + size * 0.5f}; }
  Vec2 size() const { return max - min; }
  Vec2 centre() const { return (min + max) * 0.5f; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

/// A 2D affine transform: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  /// Scales, then turns counter-clockwise by degrees, then moves.
  static Affine from(Vec2 position, float rotation, Vec2 scale) {
    if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float c = std::cos(radians(rotation));
    const float s = std::sin(radians(rotation));
    return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
  }

  Vec2 direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 point(Vec2 p) const { return direction(p) + origin; }

  /// A transform that flattens the plane has no inverse; it then only undoes the move.
  Affine inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    Affine result;
    if (determinant != 0) result = {Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
    result.origin = -result.direction(origin);
    return result;
  }

  friend Affine operator*(const Affine& outer, const Affine& inner) {
    return {outer.direction(inner.x), outer.direction(inner.y), outer.point(inner.origin)};
  }
};

}  // namespace lawn
