#pragma once

#include "plants/plant.h"

namespace lawn {

/// Carries land units on the water. They enter its record's `承载单位` by themselves, and drown when it is gone.
class AI_睡莲ai final : public Plant {
 public:
  void start() override;
  void on_destroy(DestroyCause cause) override;

 private:
  void describe(Profile& profile) const override;
  void 行动_状态机() override;

  void release_strays();
};

}  // namespace lawn
