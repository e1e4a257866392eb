#pragma once

#include <string_view>

#include "core/endless_modes.h"
#include "engine/scene/object.h"

namespace lawn {

/// The special cards that one side of a versus match has picked.
struct Perks {
  bool 准备充分 = false;
  bool 大锅 = false;
  bool 负重训练 = false;
  bool 燃烧荆棘 = false;
  bool 士兵营地 = false;
  bool 魔法折跃 = false;
  bool 心之柔 = false;
  bool 豌豆土 = false;
  bool Z科技保险公司 = false;
  bool 幽灵向日葵 = false;
};

/// What stands in the sandbox panel's five shooting fields, as typed.
struct SandboxShotTexts {
  std::string_view 子弹速度, 子弹数量, 子弹高度, 子弹方向, 子弹偏转;
};

/// The plain data of a battle: its mode, currencies and scores. The in-level manager derives from it, and answers the
/// few calls that units and props make to the level.
class BattleState : public Component {
 public:
  static inline Ref<BattleState> current;

  // The mode, authored with the scene.
  bool FIELD(无尽模式, false);  ///< Set in every endless mode.
  bool FIELD(无尽模式2, false);
  bool FIELD(无尽模式3, false);  ///< The player places zombies, and plants come from seeds.
  bool FIELD(无尽模式4, false);
  int FIELD(无尽模式数, 0);  ///< 5 or 6 in those endless modes.
  bool FIELD(沙盒模式, false);
  bool FIELD(模式_PVP, false);
  bool FIELD(竞赛模式, false);
  bool FIELD(我是僵尸, false);
  bool FIELD(更高难度开启, false);
  Name FIELD(挑战关卡标签);
  /// What the title label shows. Whoever writes the label writes this too; some rules go by it.
  Name level_title;

  bool 开始战斗 = false;
  bool 游戏结束 = false;
  bool 结束清屏 = false;  ///< While set, every unit but the bosses disappears.
  bool 作弊开启 = false;
  bool 状态_冰花 = false;  ///< An ice flower is on the lawn, so chilled units take more damage.
  int 纹理测试 = 0;

  int FIELD(资源_阳光, 0);
  int FIELD(资源_阳光2, 0);  ///< Brains, or the second player's sun.
  int FIELD(真积分, 1380);   ///< The score of the competition and of the roguelike.
  float FIELD(时间, 900);    ///< The competition's clock.
  float 打雷间隔 = 0;
  float 刷新判断间隔 = 0;

  // The two players' card bars, and the pools that random seeds draw from. `cards_under` lists their cards.
  Ref<Object> FIELD(UI_卡牌框);
  Ref<Object> FIELD(UI_卡牌框2);
  Ref<Object> FIELD(UI_随机_总选卡框);
  Ref<Object> FIELD(UI_随机_总选卡框_一阶段);
  Ref<Object> FIELD(UI_随机_总选卡框_一阶段1);
  Ref<Object> FIELD(UI_随机_总选卡框_一阶段2);
  Ref<Object> FIELD(UI_随机_总选卡框_二阶段);
  Ref<Object> FIELD(UI_随机_总选卡框_二阶段1);
  Ref<Object> FIELD(UI_随机_总选卡框_二阶段2);
  Ref<Object> FIELD(UI_随机_总选卡框_三阶段);
  Ref<Object> FIELD(UI_随机_总选卡框_四阶段);
  Ref<Object> FIELD(UI_随机_总选卡框_五阶段);

  // Endless mode 3.
  int 无尽3每波分数 = 0;   ///< Brains eaten in this wave.
  int FIELD(向日葵数, 0);  ///< Sunflowers that a wave places...
  int 每波向日葵数 = 0;    ///< ...and has placed so far.

  // Versus.
  Perks 阵营1;
  Perks 阵营2;
  int 分数 = 0;  ///< Flags that camp 1 has lost.
  int 阵营2分数 = 0;
  int 保底机制 = 0;   ///< Camp 1's sunflowers that died since one left a ghost.
  int 保底机制1 = 0;  ///< The same for camp 2.
  int PVP僵尸波数 = 0;
  float FIELD(PVP僵尸波数_冷却上限,
              90);  ///< The length of a wave, and the time that a gravestone takes to raise a zombie.

  // The sandbox panel's values.
  int 沙盒数据_阵营 = 1;
  float 沙盒数据_方向 = 1;
  float 沙盒数据_生命值 = 0;
  float 沙盒数据_临界值 = 0;
  float 沙盒数据_防具值 = 0;
  float 沙盒数据_攻击力 = 0;
  float 沙盒数据_移动速度 = 0;
  float 沙盒数据_子弹速度 = 0;
  float 沙盒数据_子弹高度 = 0;
  float 沙盒数据_子弹方向 = 0;
  float 沙盒数据_子弹数量 = 0;
  float 沙盒数据_子弹偏转 = 0;
  float 沙盒数据_移动动画 = 0;
  float 沙盒数据_攻击动画 = 0;
  float 沙盒数据_攻击范围 = 0;
  float 沙盒数据_尺寸 = 0;
  float 沙盒数据_大小 = 0;  ///< The scale of effects.
  int 沙盒数据_倍速 = 0;
  bool 沙盒数据_无法移动 = false;
  bool 沙盒数据_无法攻击 = false;
  bool 沙盒数据_植物叠加 = false;
  bool 沙盒数据_无敌 = false;
  Name 沙盒给予buff;
  bool 沙盒启用_打雷 = false;
  bool 沙盒启用_病毒 = false;
  bool 走位 = false;  ///< Units dodge when hit.

  /// Null outside endless scenes.
  const EndlessMode* endless_mode() const {
    if (无尽模式数 > 4) return find_endless_mode(无尽模式数);
    return find_endless_mode(无尽模式2 ? 2 : 无尽模式3 ? 3 : 无尽模式4 ? 4 : 无尽模式 ? 1 : 0);
  }
  bool roguelike() const { return 无尽模式数 == roguelike_mode; }

  /// Every camp but the first draws on the second currency.
  int& currency(int camp) { return camp == 1 ? 资源_阳光 : 资源_阳光2; }
  Object* bar(int camp) const { return camp == 1 ? UI_卡牌框 : UI_卡牌框2; }
  /// None for the camps that no player has.
  Perks perks(int camp) const { return camp == 1 ? 阵营1 : camp == 2 ? 阵营2 : Perks{}; }

  virtual void 游戏失败() = 0;
  virtual void PVP僵尸胜利() = 0;
  /// Whether the first player holds a card, so that a press on the lawn is meant for that.
  virtual bool card_selected() const = 0;
  /// A bite has killed a unit of that camp, which brings the other side's locked tyrant banana one step nearer.
  virtual void count_bite_kill(int victim_camp) = 0;
  /// The display that a camp's collected pickups fly to; null if the scene has none.
  virtual Object* currency_counter(int camp) const = 0;
  virtual SandboxShotTexts sandbox_shot_texts() const = 0;

  /// An override must call this too.
  void wake() override { current = this; }
};

inline BattleState& battle_state() { return *BattleState::current; }

}  // namespace lawn
