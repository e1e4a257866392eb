/*
 * Each step takes a fresh snapshot of the colliders that are on, sweeps the layers that each
 * listener meets, and compares the contacts it finds with those of the step before to send enters
 * and exits. Contacts are keyed by both ids, the older first, and stamped with both epochs, so a
 * collider that was switched off loses its past without any search for its contacts. Queries use
 * none of this: they test the colliders directly, where they are now.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <bit>
#include <numeric>

#include "engine/content/content.h"
#include "engine/scene/world.h"

namespace lawn {
namespace {

constexpr float query_tolerance = 0.001f;

/// With no branches, as in a crowd none of the four can be predicted.
bool touch(const Rect& a, const Rect& b) {
  return (a.min.y <= b.max.y) & (b.min.y <= a.max.y) & (a.min.x <= b.max.x) & (b.min.x <= a.max.x);
}

/// The separating-axis test, for boxes of which one is turned.
bool touch(const Physics::Shape& a, const Physics::Shape& b) {
  // The cross product with a side measures along that side's perpendicular. The side's length
  // scales both halves of the comparison, so nothing is normalised. Two upright 1 by 1 boxes 3
  // apart in x give 1.5 > 0.5 for the side (0, 0.5), so they are apart.
  return std::ranges::none_of(std::array{a.u, a.v, b.u, b.v}, [&](Vec2 side) {
    const auto along = [side](Vec2 v) { return std::abs(side.x * v.y - side.y * v.x); };
    return along(a.centre - b.centre) > along(a.u) + along(a.v) + along(b.u) + along(b.v);
  });
}

bool is_on(const BoxCollider* collider) { return collider && collider->enabled && collider->object().active(); }

Physics::Shape probe_at(Vec2 centre, Vec2 size) {
  // A point becomes a square 0.002 wide, so that one on an edge still counts after rounding. A
  // negative size works like a positive one.
  const Vec2 reach = glm::abs(size) * 0.5f + query_tolerance;
  return {centre, {reach.x, 0}, {0, reach.y}};
}

bool touch(const BoxCollider& collider, const Physics::Shape& probe) {
  const Physics::Shape shape = Physics::shape_of(collider);
  // The probe is upright, so for an upright collider the bounds are already exact.
  return touch(shape.bounds(), probe.bounds()) && (shape.upright() || touch(shape, probe));
}

}  // namespace

REGISTER(BoxCollider);

void BoxCollider::wake() {
  listens_ = object().get<TriggerListener>() != nullptr;
  physics().add(*this);
}

void BoxCollider::set_enabled(bool on) {
  enabled = on;
  // Contacts hold the old epoch, so the next step sends no exit for them and treats a renewed
  // overlap as new.
  if (!on) ++epoch_;
}

void BoxCollider::on_activity(bool active) {
  if (!active) ++epoch_;
}

Rect BoxCollider::bounds() const { return Physics::shape_of(*this).bounds(); }

std::vector<Object*> overlap_point(Vec2 point, Name layer) { return physics().query(point, {0, 0}, layer); }

std::vector<Object*> overlap_box(Vec2 centre, Vec2 size, Name layer) { return physics().query(centre, size, layer); }

Physics::Shape Physics::shape_of(const BoxCollider& collider) {
  const Affine transform = collider.object().transform();
  return {transform.point(collider.offset), transform.x * (collider.size.x / 2), transform.y * (collider.size.y / 2)};
}

void Physics::add(BoxCollider& collider) {
  collider.id_ = ++last_id_;
  colliders_.emplace_back(collider);
}

std::vector<Object*> Physics::query(Vec2 centre, Vec2 size, Name layer) const {
  const int wanted = layer.empty() ? 0 : content_.cache<Layers>().find(layer);
  const Shape probe = probe_at(centre, size);

  std::vector<Object*> found;
  for (const BoxCollider* collider : colliders_) {
    if (!is_on(collider) || (!layer.empty() && collider->object().layer != wanted)) continue;
    if (touch(*collider, probe)) found.push_back(&collider->object());
  }
  return found;
}

bool Physics::holds(const BoxCollider& collider, Vec2 point) {
  return is_on(&collider) && touch(collider, probe_at(point, {0, 0}));
}

void Physics::step() {
  if (!rules_) rules_ = &content_.cache<Layers>();
  gather_proxies();

  contacts_.swap(earlier_contacts_);
  contacts_.clear();
  for (const Proxy& listener : listeners_) {
    // Each round clears the lowest set bit: 0b1010 visits layer 1, then 3.
    for (std::uint32_t met = rules_->met_by(listener.collider->object().layer); met != 0; met &= met - 1) {
      sweep(listener, layers_[std::countr_zero(met)]);
    }
  }
  // deliver_changes() walks this list and the earlier one side by side, so both must be in the
  // same order.
  std::ranges::sort(contacts_, {}, &Contact::ids);
  deliver_changes();
}

void Physics::gather_proxies() {
  listeners_.clear();
  for (Layer& layer : layers_) layer.clear();

  std::erase(colliders_, nullptr);
  for (BoxCollider* collider : colliders_) {
    if (!is_on(collider) || rules_->met_by(collider->object().layer) == 0) continue;
    const Shape shape = shape_of(*collider);
    const Proxy proxy{shape.bounds(), collider, shape.upright(), collider->listens_};
    // A NaN or infinite x would spoil the layer's extent, and with it the columns of its other
    // boxes.
    if (!std::isfinite(proxy.bounds.size().x)) continue;
    layers_[collider->object().layer & (Layers::count - 1)].add(proxy);
    if (proxy.listens) listeners_.push_back(proxy);
  }
}

void Physics::Layer::clear() {
  added_.clear();
  // An empty dealt_ tells near() to deal again. The extent needs no reset, as the first add()
  // overwrites it.
  dealt_.clear();
  widest_ = 0;
}

void Physics::Layer::add(const Proxy& proxy) {
  const float left = proxy.bounds.min.x;
  leftmost_ = added_.empty() ? left : std::min(leftmost_, left);
  // This is the greatest left edge, not a right one, as boxes are dealt by left edge alone.
  rightmost_ = added_.empty() ? left : std::max(rightmost_, left);
  widest_ = std::max(widest_, proxy.bounds.size().x);
  added_.push_back(proxy);
}

int Physics::Layer::column_of(float x) const {
  const float column = (x - leftmost_) * columns_per_unit_;
  return column > 0 ? static_cast<int>(std::min<float>(column, columns - 1)) : 0;
}

/// A counting sort.
void Physics::Layer::deal() {
  columns_per_unit_ = columns / std::max(rightmost_ - leftmost_, 1.0f);
  starts_.fill(0);
  for (const Proxy& proxy : added_) ++starts_[column_of(proxy.bounds.min.x)];
  // The sums turn counts into column ends, and the next loop steps each back to its column's
  // start. Counts of 2, 0, 1 become 2, 2, 3 and end as 0, 2, 2, with the total of 3 after them.
  std::partial_sum(starts_.begin(), starts_.end(), starts_.begin());
  dealt_.resize(added_.size());
  for (const Proxy& proxy : added_) dealt_[--starts_[column_of(proxy.bounds.min.x)]] = proxy;
}

std::span<const Physics::Proxy> Physics::Layer::near(float left, float right) {
  if (added_.empty() || right < leftmost_) return {};
  if (dealt_.empty()) deal();
  // A box that reaches `left` starts at most the widest box's width before it: with widest_ 2, the
  // stretch from 10 to 12 needs left edges from 8 to 12.
  return {dealt_.data() + starts_[column_of(left - widest_ - query_tolerance)],
          dealt_.data() + starts_[column_of(right) + 1]};
}

void Physics::sweep(const Proxy& listener, Layer& layer) {
  for (const Proxy& other : layer.near(listener.bounds.min.x, listener.bounds.max.x)) {
    if (!touch(listener.bounds, other.bounds)) continue;
    BoxCollider* first = listener.collider;
    BoxCollider* second = other.collider;
    // A pair of listeners is found from both sides, and a listener finds itself.
    if (other.listens && second->id_ <= first->id_) continue;
    if (!(listener.upright && other.upright) && !touch(shape_of(*first), shape_of(*second))) continue;
    if (second->id_ < first->id_) std::swap(first, second);
    contacts_.push_back({{first->id_, second->id_}, {first->epoch_, second->epoch_}, first, second});
  }
}

// Asked again for each event, as callbacks may switch colliders off or change layers during
// delivery.
bool Physics::may_meet(const Contact& contact) const {
  return is_on(contact.first) && is_on(contact.second) &&
         rules_->meet(contact.first->object().layer, contact.second->object().layer);
}

void Physics::deliver(const Contact& contact, void (TriggerListener::*event)(Object&)) {
  Object& first = contact.first->object();
  Object& second = contact.second->object();
  first.send(event, second);
  second.send(event, first);
}

// Merges the two sorted lists: pairs only in the earlier one exit, pairs only in the new one
// enter. Going from 1-2, 1-4 to 1-2, 2-3, the pair 1-4 exits and then 2-3 enters.
void Physics::deliver_changes() {
  const auto leave = [this](const Contact& contact) {
    if (!may_meet(contact) || contact.epochs != std::pair(contact.first->epoch_, contact.second->epoch_)) return;
    deliver(contact, &TriggerListener::on_trigger_exit);
  };

  auto earlier = earlier_contacts_.begin();
  for (Contact& contact : contacts_) {
    while (earlier != earlier_contacts_.end() && earlier->ids < contact.ids) leave(*earlier++);
    const bool known = earlier != earlier_contacts_.end() && earlier->ids == contact.ids;
    // The same ids with other epochs mean that a side was switched off meanwhile, so an enter may
    // follow with no exit before it.
    if (known && (earlier++)->epochs == contact.epochs) continue;
    if (may_meet(contact)) {
      // If an earlier callback has switched a collider off and on, this is already the fresh enter.
      contact.epochs = {contact.first->epoch_, contact.second->epoch_};
      deliver(contact, &TriggerListener::on_trigger_enter);
    } else {
      // Marks the pair for removal below. Otherwise a later callback that changes a layer back
      // would leave a pair that counts as known but had no enter.
      contact.first = nullptr;
    }
  }
  std::for_each(earlier, earlier_contacts_.end(), leave);

  // What a callback has parted is forgotten now, so that it meets afresh if it is joined again before the next step.
  std::erase_if(contacts_, [this](const Contact& contact) { return !may_meet(contact); });
}

}  // namespace lawn
