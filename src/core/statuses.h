#pragma once

#include "core/status_values.h"

namespace lawn {

/// The timer that a status message of this name starts; null if it starts none.
StatusField status_timer(Name name);

}  // namespace lawn
