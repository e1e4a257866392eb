/*
 * Runs the almanac page. At its start a tile turns the numbers of its unit's template into a line
 * of stats, and the manager sorts the tiles by the picker's list. A press only records the tile as
 * the manager's chosen one, reached through the static GetMannger; the page changes when 更新图鉴 is
 * called. That fills the texts from the chosen tile and puts the unit's armature on the stage, or
 * empties the page if nothing is chosen.
 */
#include "core/unit.h"
#include "engine/animation/armature.h"
#include "engine/base/format.h"
#include "engine/content/content.h"
#include "engine/content/required_template.h"
#include "engine/scene/world.h"
#include "frontend/browser.h"
#include "level/optional_widgets.h"

namespace lawn {
namespace {

const RequiredTemplate almanac_actor("almanac_actor");

// Damage above zero selects the attack wording, anything else the armour wording; 攻击_间隔上限 serves
// as the interval in both. With 300 health, 20 damage, an interval of 2 and neither speed nor
// energy, the line is 生命值:300/攻击值:20/攻击间隙:2.
std::string describe_stats(const Unit& unit) {
  std::string line = fmt::format("生命值:{}", unit.生命值_上限值);
  line += unit.攻击_伤害值 > 0 ? fmt::format("/攻击值:{}/攻击间隙:{}", unit.攻击_伤害值, unit.攻击_间隔上限)
                               : fmt::format("/防具:{}/给予间隙:{}", unit.防具_上限值, unit.攻击_间隔上限);
  if (unit.移动_移动速度 > 0) line += fmt::format("移动速度:{}", unit.移动_移动速度);
  if (unit.宇宙能量_上限值 > 0) line += fmt::format("能量上限:{}", unit.宇宙能量_上限值);
  return line;
}

/// One unit's tile. Its numbers come from the unit's template, so they are the ones that battles use.
class Data_图鉴主属性 final : public BrowserEntry {
 public:
  std::string FIELD(资源_文字属性);
  std::string FIELD(资源_文字抗性);
  std::string FIELD(资源_文字描述);
  std::string FIELD(技能介绍);
  Template FIELD(资源_单位);
  std::string 基础属性;

 private:
  void start() override {
    if (const Unit* unit = 资源_单位.get<Unit>()) 基础属性 = describe_stats(*unit);
  }

  void 按下() override;
};
REGISTER(Data_图鉴主属性);

/// Shows the chosen unit.
class Mannger_图鉴管理器 final : public Browser {
 public:
  static inline Ref<Mannger_图鉴管理器> GetMannger;
  Ref<Data_图鉴主属性> 当前选择图鉴;

 private:
  void wake() override { GetMannger = this; }

  /// Puts the tiles in the order of the picker, and those that it lacks after them.
  void start() override {
    if (!tiles) return;
    const auto picker = world().content().read<std::vector<Name>>("list", order);
    // The rank is a position in the picker's list. A tile without a unit and a tag that the list
    // lacks both rank as its end, behind every listed one. Each child of tiles must carry a
    // Data_图鉴主属性, since the result of get is used unchecked.
    const auto rank = [&](const Object* tile) {
      const Unit* unit = tile->get<Data_图鉴主属性>()->资源_单位.get<Unit>();
      return unit ? std::ranges::find(picker, unit->标签) : picker.end();
    };
    // Sorting works on a copy, as the loop below moves the children themselves. The stable sort
    // keeps tiles of equal rank, such as the unlisted ones, in their present order.
    std::vector<Object*> sorted(tiles->children().begin(), tiles->children().end());
    std::ranges::stable_sort(sorted, {}, rank);
    for (int index = 0; Object * tile : sorted) tile->set_sibling_index(index++);
  }

  void 更新图鉴() override {
    const Data_图鉴主属性* entry = 当前选择图鉴;
    show(entry, UI_图鉴单位图片, UI_图鉴单位简介);
    set_text(UI_图鉴单位属性, entry ? entry->资源_文字属性 : "");
    set_text(UI_图鉴单位描述, entry ? entry->技能介绍 + "\r\n\r\n" + entry->资源_文字描述 : "");
    set_text(UI_图鉴单位抗性, entry ? entry->基础属性 + entry->资源_文字抗性 : "");
    if (reading_pane) reading_pane->scroll_to(0);
    put_on_stage(entry ? entry->资源_单位.root() : nullptr);
  }

  /// The unit's own armature takes the place of the still picture.
  void put_on_stage(const Object* unit) {
    // The previous actor goes first, even when no new one follows, so two units never share the
    // stage.
    if (actor_) actor_->destroy();
    const Armature* model = unit && stage ? unit->get_below<Armature>() : nullptr;
    // Without a unit, a stage or an armature, the still picture that show() has just set stays
    // visible instead.
    if (UI_图鉴单位图片) UI_图鉴单位图片->enabled = !model;
    if (!model) return;
    actor_ = instantiate(almanac_actor, *stage);
    Armature& armature = *actor_->get<Armature>();
    armature.rig = model->rig;
    armature.animation = model->animation;
    armature.color = model->color;
  }

  Ref<Image> FIELD(UI_图鉴单位图片);
  Ref<Text> FIELD(UI_图鉴单位简介);
  Ref<Text> FIELD(UI_图鉴单位属性);
  Ref<Text> FIELD(UI_图鉴单位描述);
  Ref<Text> FIELD(UI_图鉴单位抗性);
  Ref<Object> FIELD(tiles);
  Name FIELD(order);  ///< A list of unit tags.
  Ref<ScrollView> FIELD(reading_pane);
  Ref<Object> FIELD(stage);
  Ref<Object> actor_;
};
REGISTER(Mannger_图鉴管理器);

void Data_图鉴主属性::按下() {
  if (Mannger_图鉴管理器* manager = Mannger_图鉴管理器::GetMannger) manager->当前选择图鉴 = this;
}

}  // namespace
}  // namespace lawn
