#pragma once

#include <initializer_list>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/scene/object.h"

namespace lawn {

enum class 伤害_攻击类型 { 切割, 刺穿, 钝伤, 爆炸, 元素 };
ENUM_NAMES(伤害_攻击类型, "切割", "刺穿", "钝伤", "爆炸", "元素");

enum class 伤害_属性类型 { 能量, 音波, 物理, 毒液, 魔法, 火焰, 闪电, 暗影 };
ENUM_NAMES(伤害_属性类型, "能量", "音波", "物理", "毒液", "魔法", "火焰", "闪电", "暗影");

enum class 伤害_弹药类型 { 啃食近战, 常规近战, 直线弹药, 投掷弹药, 特殊弹药, 范围伤害 };
ENUM_NAMES(伤害_弹药类型, "啃食近战", "常规近战", "直线弹药", "投掷弹药", "特殊弹药", "范围伤害");

/// How high a unit is, as far as targeting goes.
enum class 单位_碰撞类型 { 地面, 低矮, 伏地, 地底, 低空, 飞行, 无 };
ENUM_NAMES(单位_碰撞类型, "地面", "低矮", "伏地", "地底", "低空", "飞行", "无");

using enum 伤害_攻击类型;
using enum 伤害_属性类型;
using enum 伤害_弹药类型;
using enum 单位_碰撞类型;

/// The collision types that an attack reaches: `CollisionSet{地面, 低矮, 低空}`.
class CollisionSet {
 public:
  constexpr CollisionSet(std::initializer_list<单位_碰撞类型> types) {
    for (const 单位_碰撞类型 type : types) bits_ |= 1u << static_cast<int>(type);
  }
  constexpr bool has(单位_碰撞类型 type) const { return bits_ >> static_cast<int>(type) & 1u; }

 private:
  unsigned bits_ = 0;
};

/// The three things that decide which resistances meet a hit: `{钝伤, 物理, 直线弹药}`.
struct DamageKind {
  伤害_攻击类型 attack;
  伤害_属性类型 element;
  伤害_弹药类型 ammo;
};

struct Damage {
  float 伤害值;
  DamageKind kind;
  bool 穿透防具;
  Object& 攻击者;  ///< A unit, or the projectile itself.
};

/// A hit on armour alone.
struct ArmourDamage {
  float 伤害值;
  DamageKind kind;
  Object& 攻击者;
};

struct Status {
  Name 状态;
  float 时间;
};

class DamageReceiver {
 public:
  virtual void 事件响应_伤害(const Damage& hit) = 0;

 protected:
  ~DamageReceiver() = default;
};

class ArmourDamageReceiver {
 public:
  virtual void 事件响应_防具伤害(const ArmourDamage& hit) = 0;

 protected:
  ~ArmourDamageReceiver() = default;
};

class StatusReceiver {
 public:
  virtual void 事件响应_状态(const Status& status) = 0;

 protected:
  ~StatusReceiver() = default;
};

/// The senders of hits, statuses and sounds. Every receiver on the target has run when one returns.
struct 输出 {
  static void 输出_伤害(Object& 攻击者, Object& 被攻击者, float 伤害值, DamageKind kind, bool 穿透防具 = false);
  static void 输出_防具伤害(Object& 攻击者, Object& 被攻击者, float 伤害值, DamageKind kind);
  static void 输出_状态(Object& 目标, Name 状态, float 时间);
  /// Plays a clip once, unless effects are off or eight copies of it are playing.
  static void 输出_音效(Clip 声音);
};

/// The white flash of a unit that was hit.
inline void flash(Object& target) { 输出::输出_状态(target, "受伤", 0.1f); }

using Clips = std::vector<Clip>;

/// Plays one of the clips, if there is any.
void play_random(const Clips& clips);

}  // namespace lawn
