#pragma once

#include <map>
#include <string>

#include "element.h"

namespace lawn {

/// The house style's classes: for each, the attributes that an element gets unless it states them itself.
using HouseStyle = std::map<std::string, std::map<std::string, std::string>>;

/// Reads rules of the form `.name { attribute: value; ... }` from the root's <style>.
HouseStyle read_house_style(const Element& root);

/// Rewrites the house classes, `lit`, `tube` and `data-ring` as plain SVG. The ids it makes up start with `prefix`.
void expand_shorthand(Element& root, const HouseStyle& style, const std::string& prefix);

}  // namespace lawn
