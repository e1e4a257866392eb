#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lawn {

/// An interned string: a state, a tag, an event, a key. Names compare as integers.
/// A literal converts at compile time; any other text is interned by the explicit constructor.
class Name {
 public:
  constexpr Name() = default;
  consteval Name(const char* literal) : id_(hash(literal)), text_(literal) {}
  explicit Name(std::string_view text);

  /// The same in every run, and usable as a case label: `case Name("ATTACK").id():`.
  constexpr std::uint64_t id() const { return id_; }
  constexpr bool empty() const { return id_ == empty_id; }
  constexpr const char* c_str() const { return text_; }
  constexpr std::string_view view() const { return text_; }
  std::string str() const { return text_; }

  friend constexpr bool operator==(Name a, Name b) { return a.id_ == b.id_; }
  friend Name operator+(Name head, std::string_view tail);

 private:
  static constexpr std::uint64_t empty_id = 14695981039346656037u;

  /// FNV-1a, which can go on from the hash of a prefix.
  static constexpr std::uint64_t hash(std::string_view text, std::uint64_t state = empty_id) {
    for (const char c : text) state = (state ^ static_cast<unsigned char>(c)) * 1099511628211u;
    return state;
  }
  static Name intern(Name head, std::string_view tail);

  std::uint64_t id_ = empty_id;
  const char* text_ = "";
};

}  // namespace lawn

template <>
struct std::hash<lawn::Name> {
  std::size_t operator()(lawn::Name name) const noexcept { return name.id(); }
};
