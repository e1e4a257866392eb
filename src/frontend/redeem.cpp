/*
 * Compares the typed text with the codes of the settings and writes the rewards of each valid
 * match to the store. An entry is valid when its key conditions hold and, if it lists days, today
 * is one of them.
 */
#include "frontend/redeem.h"

#include "core/keys.h"
#include "engine/content/content.h"
#include "engine/platform/services.h"
#include "frontend/wall_clock.h"

namespace lawn {
namespace {

struct ValidDay {
  int FIELD(year);
  int FIELD(month);
  int FIELD(day);
  Name FIELD(version);  ///< If set, the day counts only in that version of the game.

  bool is_today() const {
    // Without a clock in the scene no dated code is valid.
    const 获取现实时间* clock = 获取现实时间::现实获取管理器;
    return clock && clock->年 == year && clock->月 == month && clock->日 == day &&
           (version.empty() || version.view() == services().version());
  }
};

struct RedeemCode {
  Name FIELD(code);
  std::vector<Name> FIELD(sets);  ///< The keys that become 1.
  NamedList<int> FIELD(adds);
  NamedList<int> FIELD(only_if);  ///< Keys and the values that they must have.
  std::vector<ValidDay> FIELD(only_on);

  bool is_valid() const {
    const auto holds = [](const auto& condition) { return store().get_int(condition.first) == condition.second; };
    return std::ranges::all_of(only_if, holds) &&
           (only_on.empty() || std::ranges::any_of(only_on, &ValidDay::is_today));
  }

  // Setting keys to 1 can be repeated without effect, but the amounts add up with each use. A code
  // meant to work once needs an `only_if` that its own grant breaks, such as a key that must be 0
  // and is also in `sets`.
  void grant() const {
    for (const Name key : sets) store().set_int(key, 1);
    for (const auto& [key, amount] : adds) IntKey(key).add(amount);
  }
};

struct RedeemTable {
  explicit RedeemTable(Content& content) : codes(content.read<std::vector<RedeemCode>>("settings", "redeem_codes")) {}

  std::vector<RedeemCode> codes;
};

const ContentCheck table_loads([](Content& content) { content.cache<RedeemTable>(); });

}  // namespace

void redeem(std::string_view typed) {
  if (typed.empty()) return;
  for (const RedeemCode& entry : world().content().cache<RedeemTable>().codes) {
    // The search goes on after a match, so entries may share a code. A later one is tested against
    // the store as the earlier one left it.
    if (entry.code.view() == typed && entry.is_valid()) entry.grant();
  }
}

}  // namespace lawn
