#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace lawn {

/// Something wrong with a drawing; the text is "file:line: what".
class DrawingFault : public std::runtime_error {
 public:
  DrawingFault(const std::string& where, const std::string& what) : std::runtime_error(where + ": " + what) {}
};

/// An XML element as a value, so that drawings can be copied and rearranged freely. A text run has no tag.
struct Element {
  std::string tag{};
  std::map<std::string, std::string> attributes{};
  std::vector<Element> children{};
  std::string text{};
  std::string where{};  ///< "file:line"

  bool has(const std::string& attribute) const { return attributes.contains(attribute); }
  /// The attribute's value, or "" if there is none.
  std::string get(const std::string& attribute) const;
  /// Removes the attribute and gives its value.
  std::string take(const std::string& attribute);
  /// The attribute as a list of `count` numbers; empty if it is absent.
  std::vector<double> numbers(const std::string& attribute, size_t count) const;
  bool has_class(const std::string& name) const;
  std::string to_xml() const;
};

Element read_xml(const std::filesystem::path& file);

}  // namespace lawn
