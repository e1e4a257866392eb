/*
 * Opens the web pages behind the menu's link buttons. The addresses come from the links entry of
 * the settings and go through address_of, which both the buttons' visibility and the click rely
 * on.
 */
#include "engine/content/content.h"
#include "engine/platform/services.h"
#include "engine/scene/world.h"
#include "frontend/menu.h"

namespace lawn {
namespace {

// These are the operations' names and also the keys looked up in the settings, so the two must
// match exactly.
constexpr Name links[] = {"Pelmo跳转", "论坛跳转", "作者视频跳转", "玩家群跳转"};

NamedList<Name> addresses(Content& content) { return content.read<NamedList<Name>>("settings", "links"); }

/// Empty unless the settings give that link a web page.
Name address_of(Name link) {
  for (const auto& [name, address] : addresses(world().content())) {
    // An entry with the right name but no web address does not end the search; a later one of that
    // name may still match.
    if (name == link && is_web_address(address.view())) return address;
  }
  return {};
}

const ContentCheck addresses_are_web_pages([](Content& content) {
  for (const auto& [name, address] : addresses(content)) {
    // An empty address is allowed: it means that the link is not offered, and its button hides.
    if (address.empty() || is_web_address(address.view())) continue;
    content.fault(content.entry("settings", "links")->find(name.view())->source, "not an http or https address");
  }
});

/// Hides the button of a link that leads nowhere.
class LinkButton final : public Component {
  void start() override { object().set_active(!address_of(link).empty()); }

  Name FIELD(link);
};
REGISTER(LinkButton);

}  // namespace

void add_link_operations(Operations& operations) {
  for (const Name link : links) {
    operations.add(link, [link] {
      if (const Name address = address_of(link); !address.empty()) services().open_page(address.str());
    });
  }
}

}  // namespace lawn
