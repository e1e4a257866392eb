#include "engine/content/required_template.h"

#include <vector>

#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"

namespace lawn {
namespace {

std::vector<RequiredTemplate>& requirements() {
  static std::vector<RequiredTemplate> all;
  return all;
}

const ContentCheck required_templates_exist([](Content& content) {
  for (const RequiredTemplate& required : requirements()) {
    if (content.find_template(required.path)) continue;
    content.fault(required.named_at, fmt::format("unknown template \"{}\"", required.path));
  }
});

}  // namespace

RequiredTemplate::RequiredTemplate(Name path, Source named_at) : path(path), named_at(named_at) {
  requirements().push_back(*this);
}

RequiredTemplate::operator Template() const { return find_template(path); }

}  // namespace lawn
