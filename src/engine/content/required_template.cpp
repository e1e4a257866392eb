/*
 * Lists each template that code names as its constant is constructed, so that a content check can
 * report the absent ones before they are used.
 */
#include "engine/content/required_template.h"

#include <stdexcept>
#include <vector>

#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"

namespace lawn {
namespace {

// Made on first use, because constants in other files may register before this file's own statics
// are set up.
std::vector<RequiredTemplate>& requirements() {
  static std::vector<RequiredTemplate> all;
  return all;
}

Template find_required(const RequiredTemplate& required, Content& content) {
  const Template found = content.find_template(required.path);
  if (!found) content.fault(required.named_at, fmt::format("unknown template \"{}\"", required.path));
  return found;
}

const ContentCheck required_templates_exist([](Content& content) {
  for (const RequiredTemplate& required : requirements()) find_required(required, content);
});

}  // namespace

RequiredTemplate::RequiredTemplate(Name path, Source named_at) : path(path), named_at(named_at) {
  requirements().push_back(*this);
}

// Looks the path up afresh on each use, so keep the result if it is needed often. An absent
// template is reported and then throws.
RequiredTemplate::operator Template() const {
  const Template found = find_required(*this, world().content());
  if (!found) throw std::runtime_error("cannot go on without " + path.str());
  return found;
}

}  // namespace lawn
