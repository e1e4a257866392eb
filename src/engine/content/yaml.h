#pragma once

#include <string>

#include "engine/content/node.h"

namespace lawn {

class Content;

/// The text as a tree. Faults go to the content; a malformed text gives a null node.
Node parse_yaml(const std::string& text, const char* file, Content& content);

}  // namespace lawn
