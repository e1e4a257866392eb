#include "core/keys.h"
#include "engine/base/format.h"
#include "engine/ui/widgets.h"
#include "frontend/typed_number.h"

namespace lawn {
namespace {

/// Collects the nine digits of a seed. A control enters one by unlocking the entry and then writing it.
class 种子管理器 final : public Component {
  static constexpr int digits = 9;
  static constexpr std::size_t characters_per_digit = 2;  // With its comma.

  void list_operations(Operations& operations) override {
    operations.add("撤销排列次数", [this] { 撤销排列次数(); });
    operations.add("加载种子并排序", [this] { 加载种子并排序(); });
  }

  void check(Checker& checker) const override {
    if (!种子) checker.fault("needs the text 种子");
  }

  void step() override {
    if (种子数据排布查看) 种子数据排布查看->text = 自动排列;
    if (种子排列次数 <= 0 && 总排列次数 <= digits) take_entry();
    if (种子关卡 && 自动排列.size() >= digits * characters_per_digit) 种子关卡->set_active(true);
  }

  void take_entry() {
    const std::optional<int> entry = parse_truncated(种子->text);
    if (!entry) return;
    种子排列次数 = 1;
    自动排列 += fmt::format("{},", *entry);
    种子->text = "1";
    log_line(自动排列);
  }

  void 撤销排列次数() {
    种子->text = "1";
    --种子排列次数;
    ++总排列次数;
  }

  void 加载种子并排序() {
    const std::size_t end = std::min(自动排列.size(), digits * characters_per_digit);
    for (std::size_t position = 0; position < end; position += characters_per_digit) {
      const IntKey seed = key::Seed(static_cast<int>(position) + 1);
      if (const auto digit = parse_int(自动排列.substr(position, 1))) seed.set(*digit);
      log_line(fmt::format("种子{}:{}", ++排列序号, seed.get()));
    }
  }

  Ref<Text> FIELD(种子);  ///< The entry.
  Ref<Object> FIELD(种子关卡);
  Ref<Text> FIELD(种子数据排布查看);
  int 种子排列次数 = 0;  ///< Above 0 while the entry is locked.
  int 总排列次数 = 0;    ///< Unlocks so far.
  int 排列序号 = 0;
  std::string 自动排列;  ///< The digits so far, each followed by a comma.
};
REGISTER(种子管理器);

}  // namespace
}  // namespace lawn
