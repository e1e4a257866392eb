#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "element.h"
#include "shorthand.h"

namespace lawn {

/// One SVG source, with its shorthand expanded and its base drawing merged in.
struct Drawing {
  std::string stem{};
  Element root{};                                ///< the shapes only
  std::map<std::string, Element> definitions{};  ///< stamps, gradients and clip paths, by id
  std::string style_sheet{};
};

/// An element with an id, which becomes a sprite and a bone.
struct Part {
  const Element* element;
  std::vector<const Element*> ancestors;  ///< outermost first

  std::string id() const { return element->get("id"); }
  /// The part that this one rides on, or "".
  std::string carrier() const;
  bool has_nested_parts() const;
  /// The part where it stands in the drawing, without the parts nested in it.
  Element bare() const;
  /// The same with its nested parts at rest.
  Element whole() const;
};

/// The parts in drawing order.
std::vector<Part> parts_of(const Drawing& drawing);

/// Everything at rest, without the shadow.
Element portrait_of(const Drawing& drawing);

/// All the SVG sources under a folder, each read on first use.
class Drawings {
 public:
  explicit Drawings(const std::filesystem::path& folder);

  std::vector<std::string> stems() const;
  /// `where` is the place that asks, to be blamed if there is no such drawing.
  const Drawing& get(const std::string& stem, const std::string& where);
  /// A complete SVG document that shows `shapes` of `drawing`, with everything that they refer to.
  std::string document(const Drawing& drawing, Element shapes);

 private:
  Drawing read(const std::string& stem);

  std::map<std::string, std::filesystem::path> files_;
  std::map<std::string, Drawing> drawings_;
  std::set<std::string> being_read_;
  HouseStyle house_style_;
};

}  // namespace lawn
