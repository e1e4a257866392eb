/*
 * Turns the nodes of parsed content into C++ values and reports what does not fit at the place
 * where it was written. Schema::read matches the keys of a map with the fields its type declared
 * and calls the codec of each, which leads to the read_field overload for the member's type; a
 * nested struct leads back to Schema::read. The Loader passes along the content that takes the
 * faults and the object from which paths are resolved. A schema must be built, by recording
 * addresses and then turning them into offsets, before it can read or relink.
 */
#include "engine/content/field.h"

#include <algorithm>
#include <charconv>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/content/blueprint.h"
#include "engine/content/content.h"

namespace lawn {
namespace {

// The list is made on first use, so a TextCheck constructed during the static initialization of
// another file finds it ready.
std::vector<void (*)(const Node&, Loader&)>& text_checks() {
  static std::vector<void (*)(const Node&, Loader&)> checks;
  return checks;
}

void wrong_type(const Node& node, std::string_view wanted, const Loader& loader) {
  const std::string found = node.is_scalar() ? fmt::format("\"{}\"", node.text)
                            : node.is_list() ? "a list"
                            : node.is_map()  ? "a map"
                                             : "nothing";
  loader.fault(node, fmt::format("{}{}expected {}, found {}", node.key, node.key.empty() ? "" : ": ", wanted, found));
}

// On a fault the value keeps what it held, which for a field is normally its declared default.
template <class T>
void read_parsed(const Node& node, T& value, std::optional<T> parsed, std::string_view wanted, const Loader& loader) {
  if (parsed) {
    value = *parsed;
  } else {
    wrong_type(node, wanted, loader);
  }
}

std::optional<Color> parse_color(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return {};
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // The digits must reach the end of the text, so "#12345g" is refused and not cut short.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return {};
  // Six digits are moved up to make room for a full alpha: "#ff8000" becomes 0xff8000ff, so red is
  // 1, green 128 / 255, blue 0 and alpha 1.
  if (text.size() == 7) bits = bits << 8 | 0xff;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

}  // namespace

TextCheck::TextCheck(void (*check)(const Node&, Loader&)) { text_checks().push_back(check); }

void Loader::fault(const Node& at, std::string_view what) const { content_.fault(at.source, what); }

bool Loader::expect(const Node& node, Node::Kind kind) const {
  if (node.kind == kind) return true;
  wrong_type(node, kind == Node::Kind::map ? "a map" : kind == Node::Kind::list ? "a list" : "a plain value", *this);
  // A wrong kind is noted as breakage besides being reported, which a bare wrong_type does not do.
  note_breakage(content_);
  return false;
}

Object* Loader::resolve(const Node& path) const {
  if (!expect(path, Node::Kind::scalar)) return nullptr;
  // Without an owner there is nowhere to start the search, so every path is then reported as
  // unknown and gives null.
  Object* found = owner_ ? find_by_path(*owner_, path.text) : nullptr;
  if (!found) report_breakage(content_, path.source, fmt::format("unknown object \"{}\"", path.text));
  return found;
}

void Schema::record(const char* name, const void* member, const Codec& codec) {
  // The offset holds a whole address until keep_members_of takes the sample's address off it. The
  // name is kept as a view, so its characters must outlive the schema; FIELD passes a literal.
  fields_.push_back({name, reinterpret_cast<std::uintptr_t>(member), &codec});
}

void Schema::keep_members_of(const void* sample, std::size_t size) {
  // The subtraction is unsigned, so one comparison with the size finds strays on both sides. With
  // a sample of 24 bytes at 1000, a member at 1008 gets offset 8 and stays, one at 1024 gets 24
  // and goes, and one at 900 wraps round to a huge offset and goes as well.
  for (Field& field : fields_) field.offset -= reinterpret_cast<std::uintptr_t>(sample);
  // The others belonged to temporaries.
  std::erase_if(fields_, [size](const Field& field) { return field.offset >= size; });
  // Runs after the strays are gone, so that relinking visits only real members whose type can hold
  // references.
  std::ranges::copy_if(fields_, std::back_inserter(linked_), [](const Field& field) { return field.codec->relink; });
}

// The holder must be of the type this schema was made from, since members are reached by raw
// offset. Fields that the map leaves out are not touched.
void Schema::read(const Node& map, void* holder, Loader& loader) const {
  if (!loader.expect(map, Node::Kind::map)) return;
  for (const Node& member : map.items) {
    bool known = false;
    // Two member structs may declare the same field, and then both take it.
    for (const Field& field : fields_) {
      if (field.name != member.key) continue;
      known = true;
      // A null counts as a known field but leaves the default in place.
      if (!member.is_null()) field.codec->read(member, static_cast<char*>(holder) + field.offset, loader);
    }
    if (!known) loader.fault(member, fmt::format("unknown field \"{}\"", member.key));
  }
}

void Schema::relink(void* holder, const Relinker& relinker) const {
  for (const Field& field : linked_) field.codec->relink(static_cast<char*>(holder) + field.offset, relinker);
}

void read_field(const Node& node, bool& value, Loader& loader) {
  if (node.text != "true" && node.text != "false") return wrong_type(node, "true or false", loader);
  value = node.text == "true";
}

void read_field(const Node& node, int& value, Loader& loader) {
  read_parsed(node, value, parse_int(node.text), "a whole number", loader);
}

void read_field(const Node& node, float& value, Loader& loader) {
  read_parsed(node, value, parse_float(node.text), "a number", loader);
}

void read_field(const Node& node, Name& value, Loader& loader) {
  if (loader.expect(node, Node::Kind::scalar)) value = Name(node.text);
}

void read_field(const Node& node, std::string& value, Loader& loader) {
  if (!loader.expect(node, Node::Kind::scalar)) return;
  value = node.text;
  // The checks run even though the value is already stored; they get the node so that they can
  // report at its line.
  for (const auto check : text_checks()) check(node, loader);
}

void read_field(const Node& node, Vec2& value, Loader& loader) {
  if (node.is_scalar()) {
    read_field(node, value.x, loader);
    // One number is read once and copied, so a bad one gives a single fault.
    value.y = value.x;
  } else if (node.is_list() && node.items.size() == 2) {
    read_field(node.items[0], value.x, loader);
    read_field(node.items[1], value.y, loader);
  } else {
    wrong_type(node, "[x, y]", loader);
  }
}

void read_field(const Node& node, Color& value, Loader& loader) {
  // A list of fewer than three also goes this way: it has no text to parse, so it ends as a fault.
  if (!node.is_list() || node.items.size() < 3) {
    return read_parsed(node, value, parse_color(node.text), "a colour", loader);
  }
  // Alpha stays 1 if the list has three items. List channels are taken as written, so [1, 0.5, 0]
  // gives {1, 0.5, 0, 1}, while those of a hex text are divided by 255.
  std::array<float, 4> channels{1, 1, 1, 1};
  read_field(node, channels, loader);
  value = {channels[0], channels[1], channels[2], channels[3]};
}

void read_field(const Node& node, Ref<Object>& value, Loader& loader) { value = loader.resolve(node); }

void read_choice(const Node& node, int& index, std::span<const Name> names, Loader& loader) {
  const auto found = std::ranges::find(names, Name(node.text));
  if (found == names.end() || !node.is_scalar()) {
    return wrong_type(node, fmt::format("one of {}", fmt::join(names, ", ")), loader);
  }
  // The position in the list becomes the enum's value, so the names must stand in the order of the
  // values. On a fault the index stays as the caller set it.
  index = static_cast<int>(found - names.begin());
}

void read_field(const Node& node, Template& value, Loader& loader) {
  if (!loader.expect(node, Node::Kind::scalar)) return;
  // An unknown path leaves the template unset, even if it had a value before.
  value = loader.content().find_template(Name(node.text));
  if (!value) report_breakage(loader.content(), node.source, fmt::format("unknown template \"{}\"", node.text));
}

void read_field(const Node& node, SceneName& value, Loader& loader) {
  if (!loader.expect(node, Node::Kind::scalar)) return;
  // The name is kept even if no such scene exists; the fault is the only sign of it.
  value.name = Name(node.text);
  if (!loader.content().has("scene", value.name)) loader.fault(node, fmt::format("unknown scene \"{}\"", node.text));
}

}  // namespace lawn
