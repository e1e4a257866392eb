#include "engine/base/name.h"

#include <unordered_map>

namespace lawn {

Name::Name(std::string_view text) : Name(intern(Name(), text)) {}

Name operator+(Name head, std::string_view tail) { return Name::intern(head, tail); }

Name Name::intern(Name head, std::string_view tail) {
  // Never freed: names are held by statics that outlive any other.
  static auto& texts = *new std::unordered_map<std::uint64_t, std::string>;

  Name name;
  name.id_ = hash(tail, head.id_);
  const auto [entry, is_new] = texts.try_emplace(name.id_);
  if (is_new) entry->second.append(head.view()).append(tail);
  name.text_ = entry->second.c_str();
  return name;
}

}  // namespace lawn
