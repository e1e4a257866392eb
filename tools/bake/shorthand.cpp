/*
 * Expands drawing shorthand into plain SVG: house classes become attributes, and tubes, lit shapes
 * and rings become groups of styled copies. The tree is rewritten in place, children before
 * parents, while the clip paths that lighting needs gather in one defs element, appended to the
 * root at the end. The house style must be read beforehand, and it must hold the ink, shade and
 * shine classes wherever tubes or lit shapes use them, since a missing one throws.
 */
#include "shorthand.h"

#include <fmt/format.h>

#include <regex>

namespace lawn {
namespace {

constexpr double default_shade_depth = 5;
constexpr double default_tube_width = 5;

double number_or(const Element& element, const std::string& attribute, double fallback) {
  return element.has(attribute) ? element.numbers(attribute, 1)[0] : fallback;
}

/// Turns `element` into an empty group that keeps its identity and place, and gives the shape that it was.
Element unwrap(Element& element) {
  Element shape = std::move(element);
  element = {.tag = "g", .where = shape.where};
  // The id goes to the group alone, so copies of the shape do not repeat it, and opacity there
  // fades the copies as one. The class stays on the shape, so later steps no longer see it on the
  // group, but they do still see data-ring.
  std::erase_if(shape.attributes, [&](const auto& attribute) {
    const std::string& name = attribute.first;
    const bool moves = name == "id" || name == "opacity" || name.starts_with("data-") || name == "transform";
    if (moves) element.attributes.insert(attribute);
    return moves;
  });
  return shape;
}

Element styled(Element shape, const std::string& style) {
  // Put last, so that it overrides both the shape's earlier declarations and its presentation
  // attributes.
  shape.attributes["style"] = shape.get("style") + ";" + style;
  return shape;
}

Element shifted(Element shape, double distance) {
  // Replaces any transform, so the shape must have been through unwrap, which moves its own to the
  // group.
  shape.attributes["transform"] = fmt::format("translate({0} {0})", distance);
  return shape;
}

class ShorthandExpander {
 public:
  ShorthandExpander(const HouseStyle& style, const std::string& prefix) : style_(style), prefix_(prefix) {}

  void expand(Element& element) {
    for (Element& child : element.children) expand(child);
    // Must precede the other steps, which may read attributes such as stroke-width that a class
    // supplies.
    apply_classes(element);
    if (element.has_class("tube")) outline(element);
    if (element.has_class("lit") || element.has("data-lit")) light(element);
    if (element.has("data-ring")) repeat(element);
  }

  Element clips{.tag = "defs"};

 private:
  void apply_classes(Element& element) const {
    for (const auto& [name, attributes] : style_) {
      // insert keeps what is already there: the element's own attributes win, then the class that
      // sorts first by name.
      if (element.has_class(name)) element.attributes.insert(attributes.begin(), attributes.end());
    }
    if (element.tag == "text") element.attributes.emplace("stroke", "none");
  }

  std::string class_style(const std::string& name) const {
    std::string text;
    for (const auto& [attribute, value] : style_.at(name)) text += fmt::format("{}:{};", attribute, value);
    return text;
  }

  void outline(Element& element) const {
    const auto& ink = style_.at("ink");
    const Element stroke = unwrap(element);
    // Ink shows on both sides of the tube: a width of 5 with ink of 1.5 gives a lower stroke of 5
    // + 2 * 1.5 = 8.
    const double width = number_or(stroke, "stroke-width", default_tube_width) + 2 * std::stod(ink.at("stroke-width"));
    element.children = {styled(stroke, fmt::format("stroke:{};stroke-width:{}", ink.at("stroke"), width)), stroke};
  }

  Element clipped(const Element& clip, std::vector<Element> content) {
    // The running count keeps ids distinct within one expansion, and the prefix sets them apart
    // from those of others.
    const std::string id = fmt::format("{}-clip-{}", prefix_, clips.children.size());
    clips.children.push_back({.tag = "clipPath", .attributes = {{"id", id}}, .children = {clip}});
    return {.tag = "g", .attributes = {{"clip-path", "url(#" + id + ")"}}, .children = std::move(content)};
  }

  /// Shade and highlight are crescents: each is a copy of the shape, mostly covered by another that is shifted
  /// along the light, which falls from the upper left.
  void light(Element& element) {
    // This also stops a tube with data-lit, since outline has already made it a group that keeps
    // the attribute.
    if (element.tag == "g" || element.tag == "use") throw DrawingFault(element.where, "only a shape can be lit");
    // Read before unwrap, which moves data-lit to the group.
    const double depth = number_or(element, "data-lit", default_shade_depth);
    const Element shape = unwrap(element);
    const Element fill = styled(shape, "stroke:none");
    const Element shine = shifted(styled(shape, class_style("shine")), 0.8 * depth);
    const Element bright = shifted(fill, -0.9 * depth);
    // At depth 5 the shine is shifted by 4 and then covered from 7 on, which leaves a thin band at
    // the upper left. The clips at -14 and -4.5 trim its ends.
    const Element highlight =
        clipped(bright, {clipped(shifted(fill, -2.8 * depth), {shine}), shifted(fill, 1.4 * depth)});
    // At depth 5 the bright copy, shifted by -4.5, leaves shade showing only along the lower
    // right. The outline comes last and unclipped, so its full stroke lies on top.
    element.children = {fill, clipped(fill, {styled(shape, class_style("shade")), bright, highlight}),
                        styled(shape, "fill:none")};
  }

  /// The element's own transform places the whole ring.
  static void repeat(Element& element) {
    const int count = static_cast<int>(element.numbers("data-ring", 1)[0]);
    const Element spoke = unwrap(element);
    for (int i = 0; i < count; ++i) {
      // A count of 8 turns the spokes by 0, 45, 90 and so on about the element's origin. A count
      // below 1 leaves an empty group.
      const std::string turn = fmt::format("rotate({})", 360.0 * i / count);
      element.children.push_back({.tag = "g", .attributes = {{"transform", turn}}, .children = {spoke}});
    }
  }

  const HouseStyle& style_;
  const std::string& prefix_;
};

}  // namespace

HouseStyle read_house_style(const Element& root) {
  const std::regex rule(R"(\.([\w-]+)\s*\{([^}]*)\})");
  // The value must end in something other than a space or semicolon, so "stroke: red ;" gives
  // "red".
  const std::regex declaration(R"(([\w-]+)\s*:\s*([^;]*[^;\s]))");
  const std::sregex_iterator end;
  HouseStyle style;
  for (const Element& sheet : root.children) {
    if (sheet.tag != "style" || sheet.children.empty()) continue;
    const std::string& text = sheet.children.front().text;
    for (std::sregex_iterator r(text.begin(), text.end(), rule); r != end; ++r) {
      for (std::sregex_iterator d((*r)[2].first, (*r)[2].second, declaration); d != end; ++d) {
        // A later declaration of the same property in the same class replaces the earlier one.
        style[(*r)[1]][(*d)[1]] = (*d)[2];
      }
    }
  }
  return style;
}

void expand_shorthand(Element& root, const HouseStyle& style, const std::string& prefix) {
  ShorthandExpander expander(style, prefix);
  expander.expand(root);
  root.children.push_back(std::move(expander.clips));
}

}  // namespace lawn
