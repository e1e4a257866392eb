#pragma once

#include <initializer_list>
#include <string_view>

#include "core/unit.h"
#include "engine/content/template.h"

namespace lawn {

class Drawable;

/// Something thrown up for show, which bounces twice on a ground line and fades.
/// Its object only drifts sideways; its picture, a child, rises and falls.
class Tossed : public Component {
 public:
  Ref<Object> FIELD(图像);
  float FIELD(尺寸);  ///< Factor on its motion.
  float FIELD(Y落点);
  float Y速度 = 0;
  float FIELD(Y厚度);  ///< How far above the ground line the picture's middle rests.
  float X速度 = 0;
  float R速度 = 0;
  float FIELD(生命周期);
  int 落地次数 = 0;

  void check(Checker& checker) const override;

 protected:
  /// A fragment fades out white, whatever its tint; a word keeps its colour.
  Tossed(float life, bool fades_white) : fades_white_(fades_white) { 生命周期 = life; }

  void toss(float least_rise, float most_rise);
  void fly();
  /// Runs its life down, and fades it toward the end.
  void age();
  /// Puts a picture that has sunk below the ground back on it. Returns whether it had to.
  bool land();
  void bounce();

 private:
  Drawable& picture() const;

  bool fades_white_;
};

/// A limb, a helmet or a fragment that falls off a unit.
class Data_掉落物主属性 final : public Tossed {
 public:
  Data_掉落物主属性() : Tossed(3, true) {}

  void start() override;
  void step() override;
};

/// A word that the noisy pomegranate spits out.
class Data_嘈杂石榴字幕主属性 final : public Tossed {
 public:
  Data_嘈杂石榴字幕主属性() : Tossed(1.5f, false) {}

  void start() override;
  void step() override;
};

/// Where on a unit a part comes off.
struct PartDrop {
  float height = 1;   ///< Times the unit's size.
  float forward = 0;  ///< In world units, the way that it faces.
};

/// Lets a part fall off a unit, at the unit's size and facing. Null if the template is unset.
Data_掉落物主属性* drop_part(const Unit& unit, Template part, const PartDrop& drop);

/// Lets the shards of a burst shell fall off a unit, each from its own place: the top, then two pairs on either side,
/// then the bottom. Six at the most.
void burst_into(const Unit& unit, std::initializer_list<Template> shards);

/// Throws a word up above a unit.
void throw_text(const Unit& unit, Template kind, std::string_view text);

}  // namespace lawn
