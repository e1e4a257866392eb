#include "plants/producer.h"

namespace lawn {
namespace {

/// Makes one sun whenever its interval is full.
class AI_向日葵ai final : public Producer {
  void produce() override { give_sun({.value = 25, .offset = flower_head}); }
};
REGISTER(AI_向日葵ai);

}  // namespace
}  // namespace lawn
