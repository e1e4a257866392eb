#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/random.h"
#include "engine/content/template.h"
#include "engine/scene/object.h"

namespace lawn {

class Input;
class Physics;
class Services;
class Store;

/// Something that the engine keeps once for a world, beside its objects. See `World::system`.
class System {
 public:
  virtual ~System() = default;
  /// Called before the components' callbacks of each phase.
  virtual void before(Phase) {}
};

/// A scene that is being loaded over several frames.
struct SceneLoad {
  float progress = 0;  ///< Stays at `ready` until the scene may be shown.
  bool allow_activation = true;

  static constexpr float ready = 0.9f;
};

/// The running scene with its objects, its clock and its frame. It needs no window and no sound device.
/// There is one at a time, and the free functions below reach it.
class World {
 public:
  World(Content& content, Store& store, Services& services, std::uint64_t seed);
  World(const World&) = delete;
  ~World();

  static World& current() { return *current_; }
  static bool exists() { return current_ != nullptr; }

  /// Runs one logic frame.
  void run_frame();

  /// Makes and wakes an instance, which starts in the next frame. Null if the template is unset.
  /// With no position it takes the authored one, which is then local to the parent.
  Object* instantiate(Template source, std::optional<Vec2> position = {}, Object* parent = nullptr);

  /// Asks for a change of scene at the end of the frame. False, and no change, if there is no such scene.
  bool load_scene(Name name);
  /// Changes the scene at once. Only between frames.
  bool load_scene_now(Name name);
  /// Loads a scene, and with `preload` all templates, a little each frame. Null if there is no such scene.
  std::shared_ptr<SceneLoad> load_scene_async(Name name, bool preload = false);
  Name scene_name() const { return scene_name_; }

  /// Every object, active or not, in creation order.
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }
  /// The first active object with that name.
  Object* find(Name name) const;
  /// The active objects with that tag, in creation order.
  std::vector<Object*> find_tagged(Name tag) const;

  /// The components of that class or interface on active objects, in creation order.
  template <class T>
  std::vector<T*> find_all() const {
    std::vector<T*> found;
    for (const auto& object : objects_) {
      if (T* match = object->active() ? object->get<T>() : nullptr) found.push_back(match);
    }
    return found;
  }

  /// The world's one `T`, made on first use.
  template <class T>
  T& system() {
    static const std::size_t slot = system_count_++;
    if (slot >= system_slots_.size() || !system_slots_[slot]) add_system(slot, std::make_unique<T>());
    return static_cast<T&>(*system_slots_[slot]);
  }

  Content& content() const { return content_; }
  Store& store() const { return store_; }
  Services& services() const { return services_; }
  Input& input() const { return *input_; }
  Physics& physics() const { return *physics_; }
  Random& random() { return random_; }

  /// Seconds on the engine's clock, which no pause stops.
  float time() const { return static_cast<float>(time_); }
  std::uint64_t frame() const { return frame_; }

  float frame_length = 1.0f / 60;
  float physics_length = 1.0f / 60;

 private:
  friend class Component;
  friend class Object;

  struct Timer {
    double due;
    float period;
    Ref<Component> owner;
    std::function<bool()> call;  ///< Returns whether to go on.
  };
  struct PendingLoad;

  void add_system(std::size_t slot, std::unique_ptr<System> system);
  void add_timer(Component& owner, float delay, float period, std::function<bool()> call);
  void start_pending();
  void start_object(Object& object);
  void run_phase(Phase phase, void (Component::*callback)());
  void run_timers();
  void destroy_doomed(DestroyCause cause);
  void end_object(Object& object, DestroyCause cause);
  void free_ended();
  void advance_scene_load();
  void unload(bool kept_too);

  static inline World* current_ = nullptr;
  static inline std::size_t system_count_ = 0;

  Content& content_;
  Store& store_;
  Services& services_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<Physics> physics_;
  Random random_;
  double time_ = 0;
  std::uint64_t frame_ = 0;
  std::uint64_t serial_ = 0;

  std::vector<std::unique_ptr<System>> systems_;
  std::vector<System*> system_slots_;
  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Ref<Object>> unstarted_;
  std::vector<Ref<Object>> doomed_;
  std::vector<Object*> ended_;
  std::vector<std::pair<double, Ref<Object>>> expiring_;
  std::array<std::vector<Ref<Component>>, static_cast<int>(Phase::count)> subscribers_;
  std::vector<Timer> timers_;
  std::vector<Timer> new_timers_;

  Name scene_name_;
  Name requested_scene_;
  std::unique_ptr<PendingLoad> pending_load_;
};

inline World& world() { return World::current(); }
inline float frame_time() { return world().frame_length; }
inline float physics_time() { return world().physics_length; }
inline float clock_time() { return world().time(); }
inline Store& store() { return world().store(); }
inline Input& input() { return world().input(); }
inline Physics& physics() { return world().physics(); }
inline Services& services() { return world().services(); }

/// Both bounds included.
inline float random_float(float from, float to) { return world().random().real(from, to); }
/// The second bound excluded.
inline int random_int(int from, int to) { return world().random().integer(from, to); }

/// A random item of a list; null, and no draw, if the list is empty.
template <class List>
auto* random_item(List& list) {
  return std::empty(list) ? nullptr : std::data(list) + random_int(0, static_cast<int>(std::size(list)));
}

/// Unset if the content has no template of that path.
Template find_template(Name path);

inline Object* instantiate(Template source, Vec2 position) { return world().instantiate(source, position); }
inline Object* instantiate(Template source, Object& parent) { return world().instantiate(source, {}, &parent); }
inline Object* instantiate(Template source) { return world().instantiate(source); }

/// Makes an instance and gives its `T`; null if the template is unset or has none.
template <class T>
T* instantiate(Template source, Vec2 position) {
  Object* object = instantiate(source, position);
  return object ? object->get<T>() : nullptr;
}

}  // namespace lawn
