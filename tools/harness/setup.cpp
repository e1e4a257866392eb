#include "tools/harness/setup.h"

#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/content/content.h"
#include "engine/store/store.h"
#include "engine/ui/widgets.h"

namespace lawn {
namespace {

void collect_launches(const Object& object, std::vector<Launch>& launches) {
  if (const Button* button = object.get<Button>()) {
    for (const Call& call : button->on_click) {
      const std::optional<Launch> launch = launch_of(call);
      const auto same = [&](const Launch& other) {
        return other.scene == launch->scene && other.level == launch->level;
      };
      if (launch && std::ranges::none_of(launches, same)) launches.push_back(*launch);
    }
  }
  for (const Object* child : object.children()) collect_launches(*child, launches);
}

}  // namespace

std::pair<std::string_view, std::string_view> split_at(std::string_view text, char separator) {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) throw std::invalid_argument(fmt::format("expected a '{}' in {}", separator, text));
  return {text.substr(0, at), text.substr(at + 1)};
}

void assign_key(Store& store, std::string_view assignment) {
  const auto [key, value] = split_at(assignment, '=');
  if (const auto whole = parse_int(value)) return store.set_int(Name(key), *whole);
  if (const auto real = parse_float(value)) return store.set_float(Name(key), *real);
  store.set_string(Name(key), value);
}

std::vector<Launch> launchable_levels(Content& content) {
  std::vector<Launch> launches;
  for (const Name scene : content.names("scene")) collect_launches(*content.find_scene(scene).root(), launches);
  std::erase_if(launches, [&](const Launch& launch) { return !content.has("scene", launch.scene); });
  return launches;
}

}  // namespace lawn
