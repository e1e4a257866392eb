#pragma once

#include <algorithm>
#include <vector>

#include "core/combat.h"
#include "core/status_values.h"
#include "engine/animation/armature.h"
#include "engine/content/template.h"
#include "engine/physics/collider.h"

namespace lawn {

class Data_单位主属性;

using Unit = Data_单位主属性;
using UnitList = std::vector<Ref<Unit>>;

/// What statuses do to a unit in this frame. While the battle runs it is rebuilt from these defaults every frame, so a
/// write by a behaviour lasts only until then. Factors are 1 when normal; a resistance is a factor on damage taken.
struct FrameModifiers {
  float FIELD(属性修正_全局速度, 1);  ///< On motion, attacks and animation; 0 is stunned.
  float FIELD(属性修正_移动速度, 1);
  float FIELD(属性修正_攻击速度, 1);
  float FIELD(属性修正_伤害值, 1);  ///< On the damage that the unit deals.
  float FIELD(属性修正_受到伤害, 1);
  float FIELD(状态_伤害抗性, 1);
  float FIELD(状态_切割抗性, 1);
  float FIELD(状态_穿刺抗性, 1);
  float FIELD(状态_钝击抗性, 1);
  float FIELD(状态_爆炸抗性, 1);
  float FIELD(状态_物理抗性, 1);
  float FIELD(状态_防具物理抗性, 1);
  float FIELD(状态_毒液抗性, 1);
  float FIELD(状态_魔法抗性, 1);
  float FIELD(状态_火焰抗性, 1);
  float FIELD(状态_暗影抗性, 1);
  float FIELD(颜色_透明度, 1);
  Color FIELD(颜色_当前颜色);  ///< The tint that the displayed one eases toward.
  bool FIELD(特征_无法移动, false);
  bool FIELD(特征_无法攻击, false);
  bool FIELD(状态_免疫碾压秒杀, false);
  bool FIELD(特性_无法被单位检测, false);  ///< Hidden from the scans of units.
  bool FIELD(特性_无法被子弹检测, false);  ///< Hidden from projectiles.
};

/// The attribute record of every plant, zombie and prop. Its fields are the format of the unit templates, and the
/// unit's behaviour, other units and the level all read and write them directly. Fields that every frame or every
/// target scan touches come first.
class Data_单位主属性 final : public Component,
                              public StatusValues,
                              public FrameModifiers,
                              public DamageReceiver,
                              public ArmourDamageReceiver,
                              public StatusReceiver {
 public:
  // Identity and targeting.
  float FIELD(生命值_当前值, 0);  ///< May fall below 0.
  float FIELD(生命值_临界值, 0);  ///< At or below it a zombie has lost its head and counts as dying.
  float FIELD(生命值_上限值, 0);
  int FIELD(判断_阵营, 0);  ///< 1 plants, 2 zombies, 3 jars, 4 a jar's bomb.
  int FIELD(判断_行, 0);    ///< 1 to 6; 0 between rows.
  单位_碰撞类型 FIELD(判断_碰撞类型, 单位_碰撞类型::地面);
  float FIELD(判断_厚度, 0);      ///< Half thickness, taken off distances in range tests.
  float FIELD(判断_前进方向, 0);  ///< +1 right, -1 left.
  float FIELD(判断_当前方向, 0);  ///< The facing, +1 or -1.
  float FIELD(判断_高度, 0);      ///< Above the ground.
  float FIELD(判断_身高, 0);
  Name FIELD(标签);         ///< The kind of unit; its template is "Obj_" + this.
  Name FIELD(状态机_状态);  ///< The state; its animation is this + "0".
  Ref<Armature> FIELD(Data_Arm);
  Ref<Unit> 判断_当前目标;

  // Motion and attack.
  float FIELD(移动_移动速度, 0);
  float FIELD(击退_击退方向, 0);
  float FIELD(击退_击退距离, 0);  ///< The unit is pushed while it is above 0.
  float FIELD(攻击_范围, 0);
  float FIELD(攻击_伤害值, 0);  ///< This frame's; a lasting change goes to 攻击_初始伤害值.
  float FIELD(攻击_初始伤害值, 0);
  float FIELD(攻击_间隔, 0);  ///< Counts up to 攻击_间隔上限.
  float FIELD(攻击_间隔上限, 0);

  // Lasting values that each frame's modifiers start from.
  float FIELD(属性修正_尺寸, 1);     ///< Scales the unit, its ranges and its overlays.
  float FIELD(属性修正_Y碰撞体, 1);  ///< The collider's height in world units.
  float FIELD(状态_移动动画, 1);     ///< On the walking speed.
  float FIELD(状态_攻击动画, 1);     ///< On the attack speed.
  float FIELD(状态_透明度, 1);
  Color FIELD(颜色_显示颜色);
  bool FIELD(状态_无法移动, false);
  bool FIELD(状态_无法攻击, false);
  bool FIELD(状态_免疫伤害, false);
  bool FIELD(状态_中毒, false);  ///< Some poison is running.
  bool FIELD(特征_无敌, false);
  bool FIELD(无尽创建, false);  ///< Restored from a saved run in this very frame: no drops, no entrance.
  bool FIELD(判断_在水中, false);
  bool FIELD(判断_机械, false);
  bool FIELD(判断_Boss, false);
  bool FIELD(判断_障碍物, false);      ///< Lobbers take it only as a last resort.
  bool FIELD(特性_可下水, false);      ///< Does not drown.
  bool FIELD(特性_非实体单位, false);  ///< Fog, darkness and the like.
  int FIELD(宇宙能量_当前值, 0);
  int FIELD(宇宙能量_上限值, 0);

  // Armour. It absorbs hits only while it has a name.
  Name FIELD(防具_名称);
  float FIELD(防具_当前值, 0);
  float FIELD(防具_上限值, 0);
  float FIELD(防具_修正_切割抗性, 1);
  float FIELD(防具_修正_穿刺抗性, 1);
  float FIELD(防具_修正_钝击抗性, 1);
  float FIELD(防具_修正_爆炸抗性, 1);
  float FIELD(防具_修正_元素抗性, 1);
  float FIELD(防具_修正_物理抗性, 1);
  float FIELD(防具_修正_火焰抗性, 1);
  float FIELD(防具_修正_暗影抗性, 1);
  bool FIELD(防具_特性_穿透抵挡, false);  ///< Stops piercing shots.
  bool FIELD(防具_特性_免疫冰冻, false);
  bool FIELD(防具_特性_仅局部保护, false);  ///< Some shots go past it.
  bool FIELD(防具_特性_仅前端保护, false);  ///< Hits from behind go past it.
  bool FIELD(防具_特性_仅脚外保护, false);
  bool FIELD(防具_特性_金属, false);
  bool FIELD(防具_特性_吸收多余伤害, false);  ///< The hit that breaks it does not reach the body.

  // The body's own factors on damage taken.
  float FIELD(属性修正_切割抗性, 1);
  float FIELD(属性修正_穿刺抗性, 1);
  float FIELD(属性修正_钝击抗性, 1);
  float FIELD(属性修正_爆炸抗性, 1);
  float FIELD(属性修正_元素抗性, 1);
  float FIELD(属性修正_物理抗性, 1);
  float FIELD(属性修正_毒液抗性, 1);
  float FIELD(属性修正_火焰抗性, 1);
  float FIELD(属性修正_暗影抗性, 1);
  float FIELD(属性修正_近战抗性, 1);
  float FIELD(属性修正_正面物理抗性, 1);

  // Links to other units.
  Ref<Unit> FIELD(替受伤害);         ///< Takes this unit's damage in its place.
  Ref<Unit> FIELD(替受伤害_判定点);  ///< On a hit proxy: the unit it stands for, which gets its statuses too.
  UnitList 承载单位;                 ///< Those standing on this water carrier.

  // Stages that the behaviour has reached.
  int FIELD(生命值_临界状态, 0);  ///< Arm lost, head lost...
  int FIELD(防具_临界状态, 0);
  int FIELD(状态_蛇草头, 1);
  bool FIELD(判断_已死亡, false);      ///< Killed by a bite.
  bool FIELD(铲除, false);             ///< Dug up or replaced rather than killed.
  bool FIELD(特性_使用咖啡豆, false);  ///< A mushroom that has been woken.
  Vec2 FIELD(初始位置);

  // Families.
  Name FIELD(种族);
  bool FIELD(种族_火属性, false);
  bool FIELD(种族_豌豆, false);
  bool FIELD(种族_向日葵, false);
  bool FIELD(种族_荆棘, false);
  bool FIELD(种族_蘑菇, false);
  bool FIELD(种族_迅猛萝, false);
  bool FIELD(种族_种子, false);
  bool FIELD(种族_骑士, false);
  bool FIELD(种族_花朵, false);
  bool FIELD(种族_动物, false);
  bool FIELD(种族_魔法, false);
  bool FIELD(种族_燃爆, false);
  bool FIELD(种族_天使棉, false);
  bool FIELD(种族_幽灵, false);

  // Build.
  int FIELD(判断_体型, 1);
  bool FIELD(判断_生物, true);
  bool FIELD(判断_雄性, true);
  bool FIELD(判断_雌性, false);
  bool FIELD(判断_近战, false);
  bool FIELD(判断_移动型单位, false);
  bool FIELD(判断_轮胎, false);
  bool FIELD(判断_履带, false);

  // Traits.
  bool FIELD(特性_天生可下水, false);
  bool FIELD(特性_可被大蒜换行, false);
  bool FIELD(特性_穿透抵挡, false);  ///< Stops piercing shots.
  bool FIELD(特性_跨越阻挡, false);  ///< Stops a vault.
  bool FIELD(特性_投掷阻挡, false);  ///< Stops lobbed shots and their splash.
  bool FIELD(特性_子弹穿透, false);  ///< Projectiles pass through it.
  bool FIELD(特性_免疫冰冻, false);
  bool FIELD(特性_免疫黏糊, false);
  bool FIELD(特性_免疫食物中毒, false);
  bool FIELD(特性_免疫碾压秒杀, false);
  bool FIELD(特性_免疫负面效果, false);
  bool FIELD(特性_扎破轮胎, false);
  bool FIELD(特性_金属, false);
  bool FIELD(特性_金属绑定物, false);
  bool FIELD(特性_点燃豌豆, false);
  bool FIELD(特性_不能被铲掉, false);
  bool FIELD(特性_不受友方伤害, false);

  // Planting.
  bool FIELD(绿卡, true);  ///< May be the base of an upgrade.
  bool FIELD(判断_占据格子, false);
  bool FIELD(判断_外层植物, false);  ///< Stands over another plant of its cell.
  bool FIELD(底座_水承载, false);    ///< Others stand on it in the water.
  bool FIELD(种植判断_普通, false);
  bool FIELD(种植判断_外壳, false);
  bool FIELD(种植判断_底座, false);
  bool FIELD(种植判断_咖啡豆, false);
  bool FIELD(种植判断_宇宙豆, false);
  bool FIELD(种植判断_灵魂豆, false);
  bool FIELD(种植判断_不能种植在水承载, false);

  // Cooldowns, as times on the engine's clock.
  float FIELD(间隔, 0);          ///< Striking back when hit.
  float FIELD(间隔1, 0);         ///< Sun when hit, and the burning thorns.
  float FIELD(间隔2, 0);         ///< The thorn pulse.
  float FIELD(射击判断间隔, 0);  ///< The next borrowed volley.

  // Borrowed shots: in the sandbox any unit, and anywhere the hedgehog, fires the kinds whose switch is above 0.
  float FIELD(射击_子弹数量, 0);  ///< Of each kind, once a second.
  float FIELD(射击_子弹速度, 12);
  float FIELD(射击_子弹高度, 1);
  float FIELD(射击_子弹方向, 1);   ///< The x of their direction...
  float FIELD(射击_子弹方向2, 0);  ///< ...and its y.
  float FIELD(射击_豌豆, 0);
  float FIELD(射击_冰豌豆, 0);
  float FIELD(射击_西瓜, 0);
  float FIELD(射击_冰西瓜, 0);
  float FIELD(射击_恶魔西瓜, 0);
  float FIELD(射击_喷菇, 0);
  float FIELD(射击_海浪, 0);
  float FIELD(射击_Z科技子弹, 0);
  float FIELD(射击_火箭, 0);
  float FIELD(射击_玉米粒, 0);
  float FIELD(射击_黄油, 0);

  // Particular kinds and modes.
  int FIELD(火色, 0);  ///< The slime's colour forms; 1 is on.
  int FIELD(蓝色, 0);
  int FIELD(白色, 0);
  int FIELD(阳光剩余数, 0);     ///< Sun that a sunflower still holds for the zombie player.
  int FIELD(level, 0);          ///< The texture level last applied.
  float FIELD(升级等级, 0);     ///< Roguelike upgrades.
  float FIELD(PVP僵尸出现, 0);  ///< A versus gravestone's emergence counter.
  float FIELD(击退时间, 0);
  float FIELD(遍历时间, 0);
  bool FIELD(积分萝卜, false);  ///< The seed sprouts a brain.
  bool FIELD(罐子, false);      ///< The seed sprouts a jar.
  bool FIELD(缩衣减食, false);
  bool FIELD(迷雾, false);
  bool FIELD(单位集刷新, false);  ///< Puts itself in the row lists, and is left out of some saves.
  bool FIELD(底座抹除, false);    ///< Sprouted from the seed that a shell or a base left.
  bool FIELD(魔术师僵尸, false);  ///< Conjured by the magician, and so facing the right way already.

  void start() override;
  void step() override;
  void late_step() override;
  void on_destroy(DestroyCause cause) override;

  void 事件响应_伤害(const Damage& hit) override;
  void 事件响应_防具伤害(const ArmourDamage& hit) override;
  void 事件响应_状态(const Status& status) override;

  /// Rebuilds the frame's modifiers from the running statuses, and counts those down.
  void 定义_状态定义();
  /// Eases the displayed tint toward the frame's, and paints the armature with it.
  void 定义_颜色定义();
  void SetTextureQuality();

  /// Whom the thorn pulse hits.
  bool 判断_目标判断_范围伤害_反伤荆棘(const Unit& data) const;
  /// Whom the burning thorns hit, friend or foe.
  bool 判断_目标判断_范围伤害_燃烧荆棘(const Unit& data) const;
  /// Whom the unit poisons when it bursts with scorpion toxin.
  bool 判断_目标判断_毒蝎草毒素爆炸(const Unit& data) const;
  /// Whom a reflecting unit strikes back at.
  bool 判断_目标判断_反伤范围(const Unit& data) const;

  Vec2 position() const { return object().position(); }
  /// How tall it stands at its present size.
  float stature() const { return 判断_身高 * 属性修正_尺寸; }
  bool alive() const { return 生命值_当前值 > 0; }
  /// At or below the critical health.
  bool dying() const { return 生命值_当前值 <= 生命值_临界值; }
  /// Whether it would drown in a water lane, as it is now.
  bool sinks() const { return !特性_可下水 && !特性_非实体单位 && 判断_碰撞类型 <= 地底; }
  /// Sets both the maximum and the current health.
  void set_full_health(float health) { 生命值_上限值 = 生命值_当前值 = health; }
  /// Raises the health, but leaves it no higher than the maximum.
  void heal(float amount) { 生命值_当前值 = std::min(生命值_当前值 + amount, 生命值_上限值); }
  /// The pharaoh's blessing holds a unit that can lose its head at 1 health. Returns whether it had to.
  bool hold_at_last_health();
  /// Makes a unit of this one's camp and heading. Null if the template is missing.
  Unit* spawn_ally(Template kind, Vec2 position) const;
  /// Drops some of the sun that a sunflower holds for the zombie player.
  void spill_sun(int value) const;

 private:
  void fit_collider();

  Ref<BoxCollider> collider_;
  bool replaced_ = false;  ///< Gave way to another unit before it took part, so its end is no death.
  bool virus_spread_ = false;
};

/// The template of the units with this tag.
Template unit_template(Name tag);

}  // namespace lawn
