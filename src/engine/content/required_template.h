#pragma once

#include "engine/content/template.h"

namespace lawn {

/// A template that code names, and that the content must therefore have: the content check reports an absent one at
/// the line that names it. Define one as a constant at file scope, and use it wherever a `Template` is wanted.
class RequiredTemplate {
 public:
  explicit RequiredTemplate(Name path, Source named_at = {__builtin_FILE(), __builtin_LINE()});

  /// The template in the running world's content.
  operator Template() const;

  template <class T>
  const T* get() const {
    return Template(*this).get<T>();
  }

  const Name path;
  const Source named_at;
};

}  // namespace lawn
