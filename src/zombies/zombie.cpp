/*
 * Drives the life of a zombie: its wounds, its states and its choice of target. Health and armour
 * are turned into tiers, and each new tier sheds a limb, until die() sets the last one.
 * Separately, the role of the current state decides whether it may attack or move, and act() then
 * carries out that role. Animation events set the walking pace and time the blows. Subclasses
 * alter single steps by overriding the hooks, while the order of the steps stays here.
 */
#include "zombies/zombie.h"

#include <unordered_map>

#include "core/rivals.h"
#include "core/wear.h"

namespace lawn {

void Family::declare(Profile& profile, Role attacks_by) const {
  profile.state(stand, pace::idle).as(Role::stand);
  profile.state(walk, pace::walk).as(Role::walk).looping();
  profile.state(attack, pace::attack).as(attacks_by).looping();
  profile.state(death, pace::plain).sends("DEATH");
}

void Zombie::wake() {
  Actor::wake();
  // Anatomies are built once for each component type and shared by its zombies, so anatomy() must
  // not depend on the state of one zombie. The pointer stays valid because an unordered_map does
  // not move its elements when it grows.
  static std::unordered_map<const ComponentType*, Anatomy> anatomies;
  auto known = anatomies.find(&type());
  if (known == anatomies.end()) known = anatomies.emplace(&type(), anatomy()).first;
  anatomy_ = &known->second;
}

void Zombie::start() {
  armature().set_pace(unit().移动_移动速度);
  Actor::start();
}

void Zombie::describe(Profile& profile) const {
  profile.scanning = Scanning::timed;
  Family{}.declare(profile);
  anatomy().declare_slots(profile);
}

// Bleeding comes before the test for death, so a zombie that bleeds out dies in the same pass.
void Zombie::行动_生命值检测() {
  check_armour();
  lose_limbs();
  bleed();
  if (!unit().alive()) die();
}

void Zombie::check_armour() {
  if (!anatomy_->armour.empty() && wears_out(unit(), anatomy_->armour)) lose_armour();
}

void Zombie::lose_limbs(int highest_tier) {
  if (!anatomy_->scarred.empty() && !unit().dying()) return show_scars();

  const int first = anatomy_->first_limb_tier();
  const int headless = anatomy_->headless_tier();
  // Starts at the present tier, so no limb is lost twice, and one heavy hit can take several. It
  // stops at the first limb whose mark is not reached, so limbs must be listed in the order they
  // fall. If the first tier is 1, limbs[0] goes at tier 1 and leaves it at 2.
  for (int next = std::max(tier(), first); next < std::min(headless, highest_tier); ++next) {
    const Limb& limb = anatomy_->limbs[next - first];
    if (unit().生命值_当前值 > health_mark(unit(), limb.share)) return;
    tier() = next + 1;
    // check_armour() has already run in this pass, so the armour falls in the next.
    if (tier() == headless && anatomy_->armour_goes_with_head) unit().防具_当前值 = 0;
    lose(limb);
  }
}

void Zombie::show_scars() {
  const int lowest_band = anatomy_->first_limb_tier();
  if (tier() > lowest_band && wear_stage(unit()) != lowest_band) return;
  show_health(unit(), {anatomy_->scarred});
}

void Zombie::lose(const Limb& limb) {
  for (const SlotChange& change : limb.slots) change.apply(armature());
  if (limb.sound == Limb::Sound::always || (limb.sound == Limb::Sound::unless_restored && !unit().无尽创建)) {
    play_random(音效_断肢);
  }
  for (const Piece& piece : limb.pieces) drop(piece);
}

void Zombie::drop(const Piece& piece) {
  if (piece.falls_again || !unit().无尽创建) drop_part(unit(), this->*piece.part, piece.from);
}

void Zombie::bleed() {
  // Tests for exactly the headless tier, so bleeding ends once the tier has moved past it.
  if (!has_head() && tier() == anatomy_->headless_tier()) unit().生命值_当前值 -= anatomy_->bleed * battle_dt();
}

void Zombie::die() {
  set_state(family().death);
  tier() = anatomy_->dead_tier();
}

void Zombie::break_off(Template part, const PartDrop& from) {
  play_random(音效_断肢);
  shed(unit(), part, from);
}

void Zombie::clang_on_armour(const Damage& hit, const Clips& clips) const {
  if (clangs(hit) && armoured()) play_random(clips);
}

void Zombie::行动_状态机() {
  drop_invalid_target();
  switch_state(role());
  act();
}

void Zombie::switch_state(Role entered_with) {
  // Both tests use the role on entry, so a standing zombie runs both hooks. They must not both
  // act: here one needs a target and the other needs none.
  if (!unit().特征_无法攻击 && (entered_with == Role::stand || entered_with == Role::walk)) 状态改变_攻击();
  if (!unit().特征_无法移动 && entered_with == Role::stand) 状态改变_移动();
  // A walk therefore begins at a standstill and moves once a WALK event sets the pace.
  if (entered_with != Role::walk) 移动速率 = 0;
}

void Zombie::状态改变_攻击() {
  if (target()) set_state(family().attack);
}

void Zombie::状态改变_移动() {
  if (!target()) set_state(family().walk);
}

void Zombie::act() {
  const Role present = role();
  if (present == Role::other || present == Role::stand) return;
  if (present == Role::walk) return walk();
  // Without a target, bites and barrages break off, but a state with Role::attack plays to its
  // end.
  if (unit().特征_无法攻击 || (!target() && present != Role::attack)) return fall_back();
  if (present == Role::bite && has_head()) bite();
}

void Zombie::walk() {
  if (held_up()) return fall_back();
  advance(stride());
}

// Facing -1 at speed 0.5, a factor of 1 and a step of 0.1 move it by -0.05.
void Zombie::advance(float factor) { object().translate({facing() * unit().移动_移动速度 * factor * move_dt(), 0}); }

void Zombie::gnaw(float factor) {
  // Needs a target; act() falls back before it could bite without one.
  Unit& victim = *target();
  输出::输出_伤害(object(), victim.object(), modified_damage() * factor * attack_dt(), bite_kind);
  if (!victim.alive()) play_random(音效_吞噬);
}

void Zombie::strike() {
  play_random(target()->判断_障碍物 ? 音效_攻击障碍 : 音效_攻击);
  flash(target()->object());
}

Unit* Zombie::conjure(Template kind) const {
  Unit* ally = unit().spawn_ally(kind, unit().position());
  // The spawn can yield null, which is passed on to the caller.
  if (ally) ally->判断_当前方向 = facing();
  return ally;
}

void Zombie::行动_动画更新() {
  face_forward();
  Actor::行动_动画更新();
}

void Zombie::行动_目标集判断() {
  Unit& self = unit();
  for (Unit* other : rivals_in_row(self)) {
    // The loop does not stop at the first match: each later rival is weighed against the target
    // chosen so far.
    if (判断_目标判断(*other) && prefers(self, *other, Pick::nearest)) self.判断_当前目标 = other;
  }
}

void Zombie::响应_事件响应(Name event) {
  if (event == "ATTACK") {
    // The blow lands on this event, by which time the target or the head may be gone.
    if (target() && has_head()) strike();
  } else if (event == "WALK1") {
    移动速率 = 1;
  } else if (event == "WALK2") {
    移动速率 = 0.2f;
  } else if (event == "DEATH_SOUND") {
    play_random(音效_倒地);
  } else {
    Actor::响应_事件响应(event);
  }
}

void Striker::describe(Profile& profile) const {
  Zombie::describe(profile);
  // Replaces the role that Family::declare() gave this state, so harm comes from the ATTACK event
  // and not from bite().
  profile.state("attack", pace::attack).as(Role::attack).sends("ATTACK").until("ATTACK_END");
}

void Striker::状态改变_攻击() {
  // Restarts the animation, so each attack begins with its full swing.
  if (target()) restart_state(family().attack);
}

void Striker::strike_target(DamageKind kind) {
  play_random(音效_攻击);
  hit(object(), *target(), {.damage = modified_damage(), .kind = kind});
}

}  // namespace lawn
