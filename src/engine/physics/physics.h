#pragma once

#include <array>
#include <vector>

#include "engine/physics/collider.h"

namespace lawn {

/// The layers that content names, and which of them meet.
class Layers {
 public:
  static constexpr int count = 32;

  explicit Layers(Content& content);

  /// -1 if no layer has that name.
  int find(Name name) const;
  /// A bit for each layer that this one meets.
  std::uint32_t met_by(int layer) const { return meets_[layer & (count - 1)]; }
  bool meet(int a, int b) const { return met_by(a) >> (b & (count - 1)) & 1u; }
  /// A layer's name or number.
  void read(const Node& node, int& layer, Loader& loader) const;

 private:
  NamedList<int> names_;
  std::array<std::uint32_t, count> meets_{};
};

void read_layer(const Node& node, int& layer, Loader& loader);

/// Finds the overlaps of a world's colliders, by sorting each layer along x and sweeping it with those that listen.
class Physics {
 public:
  explicit Physics(Content& content) : content_(content) {}

  void add(BoxCollider& collider);
  /// Finds the overlaps as they are now, and delivers the enters and exits since the last step.
  void step();
  std::vector<Object*> query(Vec2 centre, Vec2 size, Name layer) const;
  /// Whether a query at that point would find this collider.
  static bool holds(const BoxCollider& collider, Vec2 point);

  /// A box in the world: its centre and its two half sides.
  struct Shape {
    Vec2 centre, u, v;

    Rect bounds() const {
      const Vec2 reach = glm::abs(u) + glm::abs(v);
      return {centre - reach, centre + reach};
    }
    bool upright() const { return u.y == 0 && v.x == 0; }
  };
  static Shape shape_of(const BoxCollider& collider);

 private:
  struct Proxy {
    Rect bounds;
    BoxCollider* collider;
    bool upright;
    bool listens;
  };
  /// One layer's boxes, dealt into columns by their left edges. In a crowd that is far cheaper than a true sort.
  class Layer {
   public:
    void clear();
    void add(const Proxy& proxy);
    /// All boxes that reach into that stretch of x, and a few more.
    std::span<const Proxy> near(float left, float right);

   private:
    static constexpr int columns = 128;

    int column_of(float x) const;
    void deal();

    std::vector<Proxy> added_;
    std::vector<Proxy> dealt_;
    std::array<int, columns + 1> starts_{};
    float leftmost_ = 0;
    float rightmost_ = 0;
    float columns_per_unit_ = 0;
    float widest_ = 0;
  };
  /// Two overlapping colliders, the older first.
  struct Contact {
    std::pair<std::uint64_t, std::uint64_t> ids;
    std::pair<std::uint32_t, std::uint32_t> epochs;
    Ref<BoxCollider> first, second;
  };

  void gather_proxies();
  void sweep(const Proxy& listener, Layer& layer);
  void deliver_changes();
  bool may_meet(const Contact& contact) const;
  void deliver(const Contact& contact, void (TriggerListener::*event)(Object&));

  Content& content_;
  const Layers* rules_ = nullptr;
  std::vector<Ref<BoxCollider>> colliders_;
  std::uint64_t last_id_ = 0;
  std::array<Layer, Layers::count> layers_;
  std::vector<Proxy> listeners_;
  std::vector<Contact> contacts_;
  std::vector<Contact> earlier_contacts_;
};

}  // namespace lawn
