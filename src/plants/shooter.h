#pragma once

#include <optional>

#include "core/projectile.h"
#include "core/roles.h"
#include "plants/plant.h"

namespace lawn {

/// A straight shot. The defaults are a pea's.
struct Shot {
  std::optional<Template> kind;  ///< By default the plant's own `物体_子弹`.
  std::optional<float> damage;   ///< By default the plant's modified damage.
  float speed = 12;
  float height = 1.2f;
  float hits = 1;
  std::optional<float> lifetime;
  float muzzle = 1;            ///< How far ahead of the plant it appears.
  float slant = 0;             ///< Its drift across the rows, up the screen, for each unit that it flies.
  bool backward = false;       ///< Mirrors all of it.
  bool keep_max_hits = false;  ///< Leaves the template's maximum, from which the roguelike bonus counts.
  bool keep_row = false;       ///< Leaves the template's row.
};

/// A shot thrown in an arc. The defaults are a melon's.
struct Toss {
  std::optional<Template> kind;  ///< By default the plant's own `物体_子弹`.
  std::optional<float> damage;   ///< By default the plant's modified damage.
  float height = 2.2f;           ///< Times the plant's size.
  float rise = 30;               ///< Half of the shot's gravity, which makes the flight last a second.
  float blind_aim = 10;          ///< How far ahead it is thrown when the target is gone.
  std::optional<float> aim_x;    ///< Aims at this place, and at no unit.
  Vec2 offset{0, 0};
  float scale = 1;
};

/// A plant whose attack is a projectile.
class Shooter : public Attacker, public ShotSource {
 public:
  Template FIELD(物体_子弹);

  Template shot_template() const override { return 物体_子弹; }

 protected:
  /// How every shot begins: the interval is emptied, give or take `jitter` seconds, and an attack sound plays.
  void discharge(float jitter);

  /// Both give null if the template is unset.
  Data_子弹主属性* shoot(const Shot& shot) const;
  Data_子弹主属性* lob(const Toss& shot) const;

  float raw_damage() const { return unit().攻击_伤害值; }
};

/// A shooter that strikes instead of shooting when its target is close: in the state "attack_jz", at its event
/// "ATTACK_JZ".
class Skirmisher : public Shooter {
 protected:
  void describe(Profile& profile) const override;

  /// Whether the target is close enough for the blow.
  virtual bool at_close_range(const Unit& target) const = 0;
  /// The blow.
  virtual void close_attack() = 0;

  void 状态改变_攻击() override;
  void 响应_事件响应(Name event) override;
};

/// A shooter that throws over whatever is in between. It takes the nearest enemy ahead in its row, flying ones too,
/// and an obstacle only when nothing else is in reach.
class Lobber : public Shooter {
 protected:
  static constexpr float lob_jitter = 0.2f;

  bool 判断_目标判断(const Unit& data) const override;
  void 行动_目标集判断() override;
  void attack() override;
};

}  // namespace lawn
