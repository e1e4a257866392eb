#include "core/keys.h"
#include "engine/base/format.h"
#include "frontend/browser.h"
#include "frontend/menu.h"
#include "frontend/redeem.h"

namespace lawn {
namespace {

struct Achievement {
  const IntKey& key;
  const IntKey* progress = nullptr;  ///< Counts to 100.

  void show_on(Text* label) const {
    if (label) label->text = key.on() ? "已获取" : progress ? fmt::format("{}/100", progress->get()) : "未获取";
  }
};

/// In the order of their labels, 成就1 to 成就23.
constexpr Achievement achievements[] = {
    {key::成就_内测人员},
    {key::成就_一周目},
    {key::成就_二周目},
    {key::成就_Ranwen三人组成员},
    {key::成就_环太平洋},
    {key::成就_西游记},
    {key::解锁沙盒},
    {key::Pelmo助手},
    {key::成就_无尽千波},
    {key::成就_终产者},
    {key::成就_伟大的主, &key::成就_伟大的主_判定},
    {key::新年快乐},
    {key::成就_灵魂之王, &key::成就_灵魂之王_判定},
    {key::成就_百变刺猬},
    {key::成就_我是僵王},
    {key::成就_Torvane},
    {key::成就_气绝古今},
    {key::成就_坚果医生},
    {key::成就_初到小镇},
    {key::成就_刺猬2},
    {key::成就_钢刺医生},
    {key::成就_新年快乐2026},
    {key::成就_赛季2通关},
};

/// Writes the labels of the two newest achievements, once.
class 成就UI显示 final : public Component {
  void start() override {
    achievements[21].show_on(成就22);
    achievements[22].show_on(成就23);
  }

  Ref<Text> FIELD(成就22);
  Ref<Text> FIELD(成就23);
};
REGISTER(成就UI显示);

/// One achievement's button.
class Data_成就主属性 final : public BrowserEntry {
  void 按下() override;
};
REGISTER(Data_成就主属性);

/// Shows the chosen achievement.
class Mannger_成就管理器 final : public Browser {
 public:
  static inline Ref<Mannger_成就管理器> GetMannger;
  Ref<Data_成就主属性> 当前选择成就;

 private:
  void wake() override { GetMannger = this; }
  void 更新图鉴() override { show(当前选择成就, UI_成就图片, UI_成就简介); }

  Ref<Image> FIELD(UI_成就图片);
  Ref<Text> FIELD(UI_成就简介);
};
REGISTER(Mannger_成就管理器);

void Data_成就主属性::按下() {
  if (Mannger_成就管理器* manager = Mannger_成就管理器::GetMannger) manager->当前选择成就 = this;
}

/// Washes out its object's picture for as long as a label says that the achievement is still to be won.
class FadedUntilWon final : public Widget {
  void dress(Placement& placement) const override {
    if (status && status->text != "已获取") placement.tint = placement.tint * Color{0.8f, 0.76f, 0.7f, 0.6f};
  }

  Ref<Text> FIELD(status);
};
REGISTER(FadedUntilWon);

}  // namespace

void Data_主界面UI::refresh_achievements() const {
  show_hard_mode_entry();
  if (兑换码) redeem(兑换码->text);
  for (std::size_t i = 0; i < 成就.size(); ++i) achievements[i].show_on(成就[i]);
}

}  // namespace lawn
