#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/base/name.h"
#include "engine/content/node.h"
#include "engine/scene/ref.h"

/// Declares a member that content can author, with its default: `float FIELD(speed, 1.5f);`.
/// Loading, checking and relinking follow from this. The fields of a plain member struct count as its holder's own;
/// a struct that is itself a field is written as a map. To load a new type, overload `read_field` for it.
#define FIELD(member, ...) member = ::lawn::declare_field(#member, &member, {__VA_ARGS__})

/// Gives content the names of an enum's values, which count from 0. Put it beside the enum.
#define ENUM_NAMES(Enum, ...)                              \
  inline std::span<const ::lawn::Name> enum_names(Enum) {  \
    static constexpr ::lawn::Name names[] = {__VA_ARGS__}; \
    return names;                                          \
  }                                                        \
  static_assert(std::is_enum_v<Enum>)

namespace lawn {

class Content;
class Object;

/// What a field needs while it is read.
class Loader {
 public:
  explicit Loader(Content& content, Object* owner = nullptr) : content_(content), owner_(owner) {}

  Content& content() const { return content_; }
  /// The object whose component is being read; none for an entry that is not an object.
  Object* owner() const { return owner_; }

  void fault(const Node& at, std::string_view what) const;
  /// Reports a fault unless the node is of that kind.
  bool expect(const Node& node, Node::Kind kind) const;
  /// The object that a node names: the nearest with that name or path, or "." or "..". A fault if there is none.
  Object* resolve(const Node& path) const;

 private:
  Content& content_;
  Object* owner_;
};

/// How to load and relink a value of one type.
struct Codec {
  void (*read)(const Node&, void* value, Loader&);
  void (*relink)(void* value, const Relinker&);  ///< Null for a type that cannot hold references.
};

/// The fields of a class or a struct.
class Schema {
 public:
  /// Learns the fields of `T` by watching one being constructed.
  template <class T>
  static const Schema& of() {
    static const Schema schema = [] {
      Schema result;
      Schema* outer = std::exchange(recording, &result);
      const auto sample = std::make_unique<T>();
      recording = outer;
      result.keep_members_of(sample.get(), sizeof(T));
      return result;
    }();
    return schema;
  }

  void read(const Node& map, void* holder, Loader& loader) const;
  void relink(void* holder, const Relinker& relinker) const;

  static inline Schema* recording = nullptr;
  void record(const char* name, const void* member, const Codec& codec);

 private:
  struct Field {
    std::string_view name;
    std::uintptr_t offset;
    const Codec* codec;
  };
  void keep_members_of(const void* sample, std::size_t size);

  std::vector<Field> fields_;
  std::vector<Field> linked_;
};

void read_field(const Node& node, bool& value, Loader& loader);
void read_field(const Node& node, int& value, Loader& loader);
void read_field(const Node& node, float& value, Loader& loader);
void read_field(const Node& node, Name& value, Loader& loader);
/// A text for the player to read, so the font must have its characters.
void read_field(const Node& node, std::string& value, Loader& loader);
/// `[x, y]`, or one number for both.
void read_field(const Node& node, Vec2& value, Loader& loader);
/// `"#rrggbb"`, `"#rrggbbaa"`, `[r, g, b]` or `[r, g, b, a]`.
void read_field(const Node& node, Color& value, Loader& loader);
void read_field(const Node& node, Ref<Object>& value, Loader& loader);
void read_choice(const Node& node, int& index, std::span<const Name> names, Loader& loader);

template <class T>
requires std::is_enum_v<T>
void read_field(const Node& node, T& value, Loader& loader) {
  int index = static_cast<int>(value);
  read_choice(node, index, enum_names(value), loader);
  value = static_cast<T>(index);
}

template <class T>
requires std::is_class_v<T>
void read_field(const Node& node, T& value, Loader& loader) { Schema::of<T>().read(node, &value, loader); }

template <class T>
void read_field(const Node& node, std::optional<T>& value, Loader& loader) {
  read_field(node, value.emplace(), loader);
}

/// A list. A lone value stands for a list of one, and `~` for a default item.
template <class T>
void read_field(const Node& node, std::vector<T>& values, Loader& loader) {
  values.clear();
  for (const Node& item : node.is_list() ? std::span(node.items) : std::span(&node, 1)) {
    T value{};
    if (!item.is_null()) read_field(item, value, loader);
    values.push_back(std::move(value));
  }
}

/// A list that may leave out its last items.
template <class T, std::size_t count>
void read_field(const Node& node, std::array<T, count>& values, Loader& loader) {
  if (!loader.expect(node, Node::Kind::list)) return;
  if (node.items.size() > count) return loader.fault(node, "too many items");
  for (std::size_t i = 0; i < node.items.size(); ++i) {
    if (!node.items[i].is_null()) read_field(node.items[i], values[i], loader);
  }
}

/// A map with keys of the author's choosing, in their written order.
template <class T>
using NamedList = std::vector<std::pair<Name, T>>;

template <class T>
void read_field(const Node& node, NamedList<T>& values, Loader& loader) {
  if (!loader.expect(node, Node::Kind::map)) return;
  values.clear();
  for (const Node& item : node.items) {
    if (!item.is_null()) read_field(item, values.emplace_back(Name(item.key), T{}).second, loader);
  }
}

/// Says how a type holds references. One that loads itself and holds none needs `static constexpr bool is_asset`.
template <class T>
struct Links {
  static constexpr bool any = std::is_class_v<T> && !requires { T::is_asset; }
  &&!std::is_same_v<T, Name> && !std::is_same_v<T, std::string> && !std::is_same_v<T, Vec2> &&
      !std::is_same_v<T, Color>;
  static void relink(T& value, const Relinker& relinker) { Schema::of<T>().relink(&value, relinker); }
};

template <class T>
struct Links<Ref<T>> {
  static constexpr bool any = true;
  static void relink(Ref<T>& value, const Relinker& relinker) { relinker(value); }
};

template <class T>
struct Links<std::optional<T>> {
  static constexpr bool any = Links<T>::any;
  static void relink(std::optional<T>& value, const Relinker& relinker) {
    if (value) Links<T>::relink(*value, relinker);
  }
};

template <class T>
struct Links<std::pair<Name, T>> {
  static constexpr bool any = Links<T>::any;
  static void relink(std::pair<Name, T>& value, const Relinker& relinker) { Links<T>::relink(value.second, relinker); }
};

template <class Range>
struct RangeLinks {
  using Item = typename Range::value_type;
  static constexpr bool any = Links<Item>::any;
  static void relink(Range& values, const Relinker& relinker) {
    for (Item& value : values) Links<Item>::relink(value, relinker);
  }
};

template <class T>
struct Links<std::vector<T>> : RangeLinks<std::vector<T>> {};
template <class T, std::size_t count>
struct Links<std::array<T, count>> : RangeLinks<std::array<T, count>> {};

template <class T>
struct CodecOf {
  static void read(const Node& node, void* value, Loader& loader) { read_field(node, *static_cast<T*>(value), loader); }
  static void relink(void* value, const Relinker& relinker) {
    if constexpr (Links<T>::any) Links<T>::relink(*static_cast<T*>(value), relinker);
  }
  static constexpr Codec codec{read, Links<T>::any ? relink : nullptr};
};

template <class T>
T declare_field(const char* name, T* member, std::type_identity_t<T> initial) {
  if (Schema::recording) Schema::recording->record(name, member, CodecOf<T>::codec);
  return initial;
}

}  // namespace lawn
