#pragma once

#include "core/battle_state.h"
#include "core/unit.h"
#include "engine/ui/widgets.h"

namespace lawn {

/// The sandbox's controls, which set the stats of what is planted next and the rules of the lawn.
struct SandboxPanel {
  Ref<Dropdown> FIELD(沙盒数据栏_阵营);
  Ref<Dropdown> FIELD(沙盒数据栏_方向);

  Ref<InputField> FIELD(沙盒数据栏_生命值);
  Ref<InputField> FIELD(沙盒数据栏_临界值);
  Ref<InputField> FIELD(沙盒数据栏_防具值);
  Ref<InputField> FIELD(沙盒数据栏_攻击力);
  Ref<InputField> FIELD(沙盒数据栏_移动速度);
  Ref<InputField> FIELD(沙盒数据栏_攻击范围);
  Ref<InputField> FIELD(沙盒数据栏_移动动画);
  Ref<InputField> FIELD(沙盒数据栏_攻击动画);
  Ref<InputField> FIELD(沙盒数据栏_尺寸);
  Ref<InputField> FIELD(沙盒数据栏_子弹速度);
  Ref<InputField> FIELD(沙盒数据栏_子弹高度);
  Ref<InputField> FIELD(沙盒数据栏_子弹方向);
  Ref<InputField> FIELD(沙盒数据栏_子弹数量);
  Ref<InputField> FIELD(沙盒数据栏_子弹偏转);
  Ref<InputField> FIELD(沙盒数据栏_游戏速度);
  Ref<InputField> FIELD(沙盒数据栏_特效大小);
  Ref<InputField> FIELD(沙盒数据栏_给予buff);

  Ref<Toggle> FIELD(沙盒数据栏_无法移动);
  Ref<Toggle> FIELD(沙盒数据栏_无法攻击);
  Ref<Toggle> FIELD(沙盒数据栏_植物叠加);
  Ref<Toggle> FIELD(沙盒数据栏_无敌);
  Ref<Toggle> FIELD(沙盒数据栏_启用_打雷);
  Ref<Toggle> FIELD(沙盒数据栏_启用_病毒);
  Ref<Toggle> FIELD(沙盒数据栏_启用_走位);
  Ref<Toggle> FIELD(沙盒数据栏_白天);

  Ref<Image> FIELD(沙盒数据栏_暂停);

  /// Copies the controls to the battle. A field whose text is no usable number leaves its value as it was.
  void read(BattleState& state) const;
  /// Gives a newly planted unit the stats that the panel holds.
  void apply_stats(const BattleState& state, Unit& unit) const;
  /// Fills the fields with the stats of a selected card's unit.
  void show_stats(const Unit& unit) const;
  void clear_stats() const;
  SandboxShotTexts shot_texts() const;
};

}  // namespace lawn
