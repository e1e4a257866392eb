#include "plants/shooter.h"

namespace lawn {
namespace {

/// Fires a pea on each "ATTACK". The frost pea and the twin pea differ only in their shots and their animations.
class AI_豌豆射手ai final : public Shooter {
  void attack() override {
    discharge(0.1f);
    shoot({.damage = raw_damage()});
  }
};
REGISTER(AI_豌豆射手ai);

}  // namespace
}  // namespace lawn
