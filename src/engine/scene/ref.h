#pragma once

#include <cstddef>
#include <cstdint>

namespace lawn {

class Tracked;

/// An index into the table of tracked things, with the generation that the slot had when it was taken.
struct Handle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;
};

/// Anything that a `Ref` can point to. A copy has an identity of its own.
class Tracked {
 public:
  Tracked& operator=(const Tracked&) = delete;

  Handle handle() const { return handle_; }
  static Tracked* resolve(Handle handle) {
    const Slot& slot = slots_[handle.index];
    return slot.generation == handle.generation ? slot.owner : nullptr;
  }

 protected:
  Tracked();
  Tracked(const Tracked&) : Tracked() {}
  ~Tracked();

 private:
  friend class Blueprint;
  friend class Relinker;

  struct Slot {
    Tracked* owner = nullptr;
    std::uint32_t generation = 0;
    std::uint32_t next_free = 0;
  };
  static Slot null_slot_;
  static Slot* slots_;

  Handle handle_;
  std::uint32_t ordinal_ = 0;  ///< Its place in its blueprint, for those that belong to one.
};

/// A checked reference to an object or a component. It acts as a pointer that turns null when its target is gone.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T* target) : handle_(target ? target->handle() : Handle{}) {}
  Ref(T& target) : handle_(target.handle()) {}

  T* get() const { return static_cast<T*>(Tracked::resolve(handle_)); }
  operator T*() const { return get(); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

 private:
  friend class Relinker;
  Handle handle_;
};

/// Turns a reference to a member of a blueprint into one to its copy in a new instance.
class Relinker {
 public:
  explicit Relinker(Tracked* const* copies) : copies_(copies) {}

  template <class T>
  void operator()(Ref<T>& ref) const {
    if (const Tracked* original = Tracked::resolve(ref.handle_)) ref.handle_ = copies_[original->ordinal_]->handle();
  }

 private:
  Tracked* const* copies_;
};

}  // namespace lawn
