/*
 * Runs a scene frame by frame. Template copies are appended to objects_ with rising serials and
 * woken at once; the next pass over the waiting list starts them, and their components join the
 * phase lists. Destruction is gathered during the frame and carried out after the phases, in two
 * stages: callbacks first, then the freeing. A requested scene change follows, so no phase sees a
 * half-replaced scene. The waiting, doomed and phase lists hold Ref, so entries for freed objects
 * turn null and drop out.
 */
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/content/blueprint.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/store/store.h"

namespace lawn {
namespace {

/// Keeps rounding from putting off by a frame what is due exactly on one.
constexpr double clock_tolerance = 1e-5;
constexpr std::size_t templates_loaded_per_frame = 16;

/// The objects that were made with each tag, in creation order. Homing shots ask for all units in every step.
struct TagIndex final : System {
  std::unordered_map<Name, std::vector<Ref<Object>>> objects;

  void add(Object& object) {
    std::vector<Ref<Object>>& tagged = objects[object.tag];
    // Dead entries are swept just before the vector would have to grow, so the sweep's cost is
    // spread over many additions.
    if (tagged.size() == tagged.capacity()) std::erase(tagged, nullptr);
    tagged.emplace_back(object);
  }
};

}  // namespace

struct World::PendingLoad {
  Name scene;
  std::vector<Template> templates;
  std::size_t loaded = 0;
  std::shared_ptr<SceneLoad> status = std::make_shared<SceneLoad>();
};

World::World(Content& content, Store& store, Services& services, std::uint64_t seed)
    : content_(content),
      store_(store),
      services_(services),
      input_(std::make_unique<Input>()),
      physics_(std::make_unique<Physics>(content)),
      random_(seed) {
  if (current_) throw std::logic_error("there is a world already");
  current_ = this;
}

World::~World() {
  // The systems and current_ must outlast this, as destruction callbacks may still use them.
  unload(true);
  while (!systems_.empty()) systems_.pop_back();
  current_ = nullptr;
}

void World::run_frame() {
  ++frame_;
  time_ += frame_length;

  input_->begin_frame();
  start_pending();
  run_phase(Phase::physics_step, &Component::physics_step);
  physics_->step();
  run_timers();
  run_phase(Phase::step, &Component::step);
  run_phase(Phase::widget_step, &Component::widget_step);
  run_phase(Phase::animate, &Component::animate);
  run_phase(Phase::late_step, &Component::late_step);
  destroy_doomed(DestroyCause::death);
  advance_scene_load();
  store_.commit();
}

Object* World::instantiate(Template source, std::optional<Vec2> position, Object* parent) {
  if (!source) return nullptr;
  const Blueprint& blueprint = source.entry_->blueprint();
  if (source.entry_->broken) throw std::runtime_error("cannot go on: " + source.entry_->key + " has faults");
  const std::size_t first = objects_.size();
  blueprint.copy_into(objects_, parent);
  // Fixed before any wake, which may append more objects; those get their own wake. With 10
  // objects and a template of 3, the loops cover indices 10 to 12.
  const std::size_t end = objects_.size();

  Object* root = objects_[first].get();
  if (position) root->set_position(*position);
  for (std::size_t i = first; i < end; ++i) {
    // Serials rise along objects_, and free_ended relies on this for its binary search.
    objects_[i]->serial_ = ++serial_;
    unstarted_.emplace_back(*objects_[i]);
    if (!objects_[i]->tag.empty()) system<TagIndex>().add(*objects_[i]);
  }
  for (std::size_t i = first; i < end; ++i) {
    for (const auto& component : objects_[i]->components()) component->wake();
  }
  return root;
}

Object* World::find(Name name) const {
  const auto found =
      std::ranges::find_if(objects_, [name](const auto& object) { return object->name == name && object->active(); });
  return found == objects_.end() ? nullptr : found->get();
}

std::vector<Object*> World::find_tagged(Name tag) const {
  std::vector<Object*> found;
  for (Object* object : current_->system<TagIndex>().objects[tag]) {
    if (object && object->active()) found.push_back(object);
  }
  return found;
}

void World::add_system(std::size_t slot, std::unique_ptr<System> system) {
  if (slot >= system_slots_.size()) system_slots_.resize(slot + 1);
  system_slots_[slot] = system.get();
  systems_.push_back(std::move(system));
}

void World::start_pending() {
  std::vector<Ref<Object>> waiting;
  while (!unstarted_.empty()) {
    std::vector<Ref<Object>> batch = std::exchange(unstarted_, {});
    std::erase(batch, nullptr);
    // Null entries had to go first, since the key reads through the reference. An object may be
    // queued twice; sorting puts its entries side by side for unique below.
    std::ranges::sort(batch, {}, [](Ref<Object> object) { return object->serial(); });
    for (Object* object : batch) {
      start_object(*object);
      // A disabled component starts in the first frame that finds it enabled.
      const bool whole = std::ranges::all_of(object->components(), &Component::started);
      // An inactive object need not wait here: refresh_activity queues it again when it is
      // switched on.
      if (!whole && object->active()) waiting.emplace_back(object);
    }
  }
  waiting.erase(std::unique(waiting.begin(), waiting.end()), waiting.end());
  unstarted_ = std::move(waiting);
}

void World::start_object(Object& object) {
  for (const auto& component : object.components()) {
    // Checked for each component, as an earlier start may have switched the object off.
    if (!object.active()) return;
    if (component->started_ || !component->enabled) continue;
    component->started_ = true;
    // It joins every phase at first; run_phase then drops it where it is idle.
    for (auto& subscribers : subscribers_) subscribers.emplace_back(*component);
    component->start();
  }
  object.started_ |= object.active();
}

void World::run_phase(Phase phase, void (Component::*callback)()) {
  // By index: a system may make another.
  for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->before(phase);

  std::vector<Ref<Component>>& subscribers = subscribers_[static_cast<int>(phase)];
  auto kept = subscribers.begin();
  for (const Ref<Component> subscriber : subscribers) {
    Component* component = subscriber;
    if (!component) continue;
    if (component->enabled && component->object().active()) (component->*callback)();
    // Survivors are moved forward in place: [A, gone, B] becomes [A, B]. A disabled component is
    // skipped above but can stay subscribed. Nothing may be appended during the loop, or kept
    // could dangle.
    if (!component->idle_in(phase)) *kept++ = subscriber;
  }
  subscribers.erase(kept, subscribers.end());
}

void World::add_timer(Component& owner, float delay, float period, std::function<bool()> call) {
  // Kept apart from timers_, as a timer's call may add another while run_timers walks that list.
  new_timers_.push_back({time_ + delay, period, owner, std::move(call)});
}

void World::run_timers() {
  std::ranges::move(new_timers_, std::back_inserter(timers_));
  new_timers_.clear();

  const double now = time_ + clock_tolerance;
  bool any_ended = false;
  for (Timer& timer : timers_) {
    if (timer.due > now) continue;
    const Component* owner = timer.owner;
    if (owner && timer.call()) {
      // Counting from the due time avoids drift, and time_ as the floor avoids a burst after a
      // delay: due 1.0, period 0.5 and time 3.0 give 3.0, not 1.5.
      timer.due = std::max(timer.due + timer.period, time_);
    } else {
      timer.call = nullptr;
      any_ended = true;
    }
  }
  if (any_ended) std::erase_if(timers_, [](const Timer& timer) { return !timer.call; });

  std::erase_if(expiring_, [now](const auto& entry) {
    const auto& [due, object] = entry;
    if (object && due <= now) object->destroy();
    return !object || due <= now;
  });
}

void World::end_object(Object& object, DestroyCause cause) {
  if (!std::exchange(object.ended_, true)) {
    object.doomed_ = true;
    ended_.push_back(&object);
    for (const auto& component : object.components()) component->on_destroy(cause);
  }
  for (Object* child : std::vector(object.children_)) {
    // Skips a child that a callback moved elsewhere; that one lives on unless its new parent ends
    // too.
    if (child->parent_ == &object && !child->ended_) end_object(*child, cause);
  }
}

void World::destroy_doomed(DestroyCause cause) {
  while (!doomed_.empty()) {
    for (Object* object : std::exchange(doomed_, {})) {
      if (object) end_object(*object, cause);
    }
    // A callback may have given a child to something that has already ended.
    for (const Object* object : ended_) {
      for (Object* child : object->children_) {
        // Queued directly, since destroy() would ignore a child already marked doomed.
        if (!child->ended_) doomed_.emplace_back(child);
      }
    }
  }
  if (!ended_.empty()) free_ended();
}

void World::free_ended() {
  std::vector<std::unique_ptr<Object>*> owners;
  for (Object* object : ended_) {
    if (object->parent_ && !object->parent_->ended_) object->attach(nullptr);
    // All owners are looked up before any is reset, because the search reads serials and would hit
    // a null.
    owners.push_back(&*std::ranges::lower_bound(objects_, object->serial(), {}, &Object::serial));
  }
  ended_.clear();
  for (std::unique_ptr<Object>* owner : owners) owner->reset();
  std::erase(objects_, nullptr);
}

bool World::load_scene(Name name) {
  if (!content_.find_scene(name)) return false;
  requested_scene_ = name;
  return true;
}

bool World::load_scene_now(Name name) {
  const Template scene = content_.find_scene(name);
  if (!scene) return false;
  // Unloading precedes the clearing below, so scene requests from destruction callbacks are
  // dropped.
  unload(false);
  pending_load_.reset();
  requested_scene_ = {};
  scene_name_ = name;
  instantiate(scene);
  return true;
}

std::shared_ptr<SceneLoad> World::load_scene_async(Name name, bool preload) {
  const Template scene = content_.find_scene(name);
  if (!scene) return nullptr;
  pending_load_ = std::make_unique<PendingLoad>(PendingLoad{.scene = name});
  if (preload) {
    for (const Name path : content_.names("template")) pending_load_->templates.push_back(content_.find_template(path));
  }
  // The scene comes last, and keeps the list from being empty, which the division for progress
  // needs.
  pending_load_->templates.push_back(scene);
  return pending_load_->status;
}

void World::advance_scene_load() {
  if (pending_load_ && requested_scene_.empty()) {
    auto& [scene, templates, loaded, status] = *pending_load_;
    if (loaded == templates.size() && status->allow_activation) {
      status->progress = 1;
      requested_scene_ = scene;
    } else {
      // With 40 templates, three frames load 16, 16 and 8, and progress goes 0.36, 0.72, 0.9. The
      // scene is requested in the fourth at the earliest.
      const std::size_t stop = std::min(templates.size(), loaded + templates_loaded_per_frame);
      while (loaded < stop) templates[loaded++].root();
      status->progress = SceneLoad::ready * (static_cast<float>(loaded) / static_cast<float>(templates.size()));
    }
  }
  if (!requested_scene_.empty()) load_scene_now(requested_scene_);
}

void World::unload(bool kept_too) {
  // Again and again, as a destruction callback may create objects.
  do {
    destroy_doomed(DestroyCause::scene_unload);
    for (const auto& object : objects_) {
      // This just queues; the next round ends them. The loop stops once a round finds no root to
      // remove.
      if (!object->parent_ && (kept_too || !object->kept_)) object->destroy();
    }
  } while (!doomed_.empty());
  std::erase_if(timers_, [](const Timer& timer) { return !timer.owner; });
}

Template find_template(Name path) { return world().content().find_template(path); }

}  // namespace lawn
