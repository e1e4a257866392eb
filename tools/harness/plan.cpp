/*
 * Looks up a level's plan, the closest name first: for scene "a" and level "b" it tries "a/b",
 * "b", "a" and "default". The plans are loaded once, on the first call.
 */
#include "tools/harness/plan.h"

#include <stdexcept>

#include "engine/content/content.h"

namespace lawn {

Plan plan_for(Name scene, Name level) {
  static Content plans(share_folder() + "/plans");
  const Name both = scene + "/" + level.view();
  const Name name = plans.has("plan", both)    ? both
                    : plans.has("plan", level) ? level
                    : plans.has("plan", scene) ? scene
                                               : Name("default");
  Plan plan = plans.read<Plan>("plan", name);
  // Checked after the read, so that faults found in reading count too.
  if (!plans.faults().empty()) throw std::runtime_error("the plans have faults");
  return plan;
}

}  // namespace lawn
