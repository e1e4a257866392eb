// How each mode changes a card's price, cooldown and availability. Later changes build on earlier ones.

#include <algorithm>
#include <optional>

#include "engine/content/content.h"
#include "level/card.h"
#include "level/level_manager.h"

namespace lawn {
namespace {

using Card = Data_卡槽;

/// A change to one number. The default leaves it alone.
template <class T>
struct Change {
  T amount = 0;
  bool replaces = false;

  // The result may be negative. Callers that can't accept that clamp it themselves, and reprice()
  // does so in battle.
  void apply(T& value) const { value = replaces ? amount : value + amount; }
};

template <class T>
constexpr Change<T> set(T value) {
  return {value, true};
}

template <class T>
constexpr Change<T> add(T amount) {
  return {amount, false};
}

// `versus` limits a patch to versus battles, and `not_fixed` spares the cards that a level has
// fixed.
enum class When { always, versus, not_fixed };

// Changes for the card whose unit has this tag. What a row leaves out stays as it is, except the
// base price, which then follows the price.
struct Patch {
  Name tag;
  Change<int> price{};
  // The base counts for a battle card that did not pass through enter_battle(), as reprice()
  // starts from it. enter_battle() itself overwrites the base with the price.
  std::optional<Change<int>> base_price{};  ///< Where it differs from the change to the price.
  // This goes to the limit that cool_down() brings in after the first charge. There 0 means
  // "none", so an amount added to 0 creates a regular cooldown of just that length.
  Change<float> regular{};                  ///< Of the cooldowns after the first.
  Change<float> cooldown{};
  When when = When::always;
};

// The first row with the tag is the only one used, so a second row for the same tag would have no
// effect.
constexpr Patch experimental_patches[] = {
    {.tag = "野虎草", .price = set(300), .cooldown = add(20.0f)},
    {.tag = "魔法闪耀根", .price = set(400)},
    {.tag = "宇宙西瓜", .price = set(350)},
    {.tag = "宇宙苹果", .price = set(250), .when = When::versus},
    {.tag = "矿工僵尸", .price = set(200), .when = When::versus},
    {.tag = "西瓜投手", .price = set(250)},
    {.tag = "榴莲投手", .price = set(300)},
    {.tag = "宇宙葫芦", .price = set(75)},
    {.tag = "磁暴红莓", .price = set(50), .when = When::not_fixed},
    {.tag = "窝瓜", .price = set(75)},
    {.tag = "复制松果", .price = set(700), .cooldown = add(5.0f)},
    {.tag = "黑洞瓜", .price = set(150)},
    {.tag = "焰皇花", .price = set(325)},
    {.tag = "鼓风草", .price = set(200)},
    {.tag = "大喷菇", .price = set(100)},
    {.tag = "蔓延地刺", .price = set(200)},
    {.tag = "彼岸花", .price = set(275)},
    {.tag = "黏液菇", .price = set(75)},
    {.tag = "蒲公英", .price = set(225)},
    {.tag = "毒爆菇", .price = set(125)},
    {.tag = "火龙果炮", .price = set(350)},
    {.tag = "侍卫菇", .price = set(50)},
    {.tag = "蛙蛙", .price = set(325)},
    {.tag = "国王菇", .price = set(350)},
    {.tag = "宇宙榛子炮", .price = set(400)},
    {.tag = "毒蝎草", .price = set(350)},
    {.tag = "樱桃炸弹", .price = set(125)},
    {.tag = "寒冰菇", .price = set(125)},
    {.tag = "星瓜投手", .price = set(500)},
    {.tag = "豌豆迫击炮", .price = set(150), .base_price = add(-150)},
    {.tag = "燃爆向日葵", .price = set(75)},
    {.tag = "胆小菇", .price = set(75)},
};

// In a versus battle in experimental mode these come on top of the rows above: 榴莲投手 is set to 300
// there, and the 150 added here make 450.
constexpr Patch versus_patches[] = {
    {.tag = "彼岸花", .price = set(550), .cooldown = set(200.0f)},
    {.tag = "矿工僵尸", .cooldown = set(180.0f)},
    {.tag = "Z科技磁暴履带车", .cooldown = set(270.0f)},
    {.tag = "星瓜投手", .price = add(150), .cooldown = set(120.0f)},
    {.tag = "榴莲投手", .price = add(150), .cooldown = set(60.0f)},
    {.tag = "西瓜投手", .cooldown = set(40.0f)},
    {.tag = "鲜血花圈", .cooldown = add(5.0f)},
    {.tag = "嘈杂石榴", .price = add(25)},
    {.tag = "刺猬", .price = add(-50)},
    {.tag = "燃爆向日葵", .regular = add(3.5f)},
    {.tag = "小种子", .regular = add(10.0f)},
    {.tag = "幽灵辣椒", .price = add(350), .cooldown = set(80.0f)},
    {.tag = "玉米投手", .price = add(50), .base_price = add(-50), .regular = set(7.5f), .cooldown = set(7.5f)},
    {.tag = "狙击豌豆", .cooldown = set(120.0f)},
    {.tag = "Z科技压制者机器人", .price = add(25)},
    {.tag = "Z射线僵尸", .price = add(25)},
    {.tag = "Z科技悬浮机器人", .price = add(25), .regular = add(3.5f)},
    {.tag = "Z科技护盾机器人", .price = add(25), .regular = add(3.5f)},
    {.tag = "Z科技传送僵尸", .price = add(25), .regular = add(3.5f)},
    {.tag = "普通僵尸", .price = add(-25), .regular = add(1.5f)},
    {.tag = "复仇菇", .price = add(25), .regular = add(1.5f)},
    {.tag = "潜行小鬼", .price = add(-25), .regular = add(3.5f), .cooldown = add(30.0f)},
    {.tag = "普通小鬼", .price = add(-25), .regular = add(3.5f), .cooldown = add(30.0f)},
    {.tag = "撑杆僵尸", .regular = add(3.5f), .cooldown = add(60.0f)},
    {.tag = "热狗小鬼", .price = add(-25), .regular = add(3.5f), .cooldown = add(30.0f)},
    {.tag = "史莱姆僵尸", .price = add(50)},
    {.tag = "阳光菇", .price = add(-25)},
    {.tag = "棱镜香瓜", .price = add(-200)},
    {.tag = "大锤菇", .price = add(-125)},
    {.tag = "迅猛萝猎手", .price = add(-200)},
    {.tag = "宇宙西瓜", .price = add(-150)},
    {.tag = "魔术师僵尸", .price = add(100), .cooldown = add(120.0f)},
    {.tag = "迪斯科僵尸", .price = add(75)},
};

// These are locked outside the experimental mode just like the cards marked 实验模式植物; the sandbox
// opens both.
constexpr Name experimental_only[] = {"蔓延地刺", "刺猬",       "鸡草",   "豌豆迫击炮", "鲜美萝卜", "寒冰菇",
                                      "彼岸花",   "天使棉护卫", "风滚草", "反伤荆棘",   "蛙蛙",     "灵魂南瓜罩"};

constexpr Name spared_by_hard_mode[] = {"霸王蕉", "向日葵", "燃爆向日葵", "阳光菇", "鲜美萝卜"};

/// Zombies of endless mode 3 that stay locked up to and including a wave.
struct WaveLock {
  // The wave itself is still locked: 矿工僵尸, with 80, becomes available at wave 81.
  int wave;
  std::array<Name, 3> tags;
};

constexpr WaveLock wave_locks[] = {
    {10, {"胖墩僵尸", "乌龟骑手僵尸", "搏击手僵尸"}},
    {20, {"普通巨尸", "Z科技压制者机器人", "Z科技传送僵尸"}},
    {30, {"Z科技护盾机器人", "Z射线僵尸", "Z科技悬浮机器人"}},
    {40, {"周刊僵尸", "读报僵尸", "橄榄球巨尸"}},
    {50, {"忍者僵尸", "Z科技堡垒机器人", "Z科技磁暴履带车"}},
    {60, {"爆破气球僵尸", "气球僵尸", "超新星僵尸"}},
    {70, {"黑橄榄球僵尸"}},
    {80, {"矿工僵尸"}},
    {90, {"军图僵尸"}},
    {100, {"“根除者”僵尸机甲"}},
};

/// What is added to a price from `from` to `to`.
struct PriceBand {
  int from;
  int to;
  int change;

  // Both ends belong to the band.
  bool holds(int price) const { return price >= from && price <= to; }
};

constexpr int any_price = INT32_MAX;
// A single band acts here: 125 becomes 75, 401 becomes 301 and 600 becomes 400.
constexpr PriceBand mode_4_discounts[] = {{125, 400, -50}, {401, 499, -100}, {501, any_price, -200}};
// These are applied in turn, so their order matters. 300 becomes 350 and stops, but 375 becomes
// 425, then 525, then 725.
constexpr PriceBand hard_raises[] = {{175, 399, 50}, {400, 499, 100}, {500, any_price, 200}};
constexpr PriceBand revenge_raises[] = {{175, 400, 50}, {400, 499, 100}, {501, any_price, 200}};

constexpr int best_card_roll = 10;
constexpr int best_item_roll = 30;

// The first two replace the description of a locked card. The list gives other descriptions by
// unit tag.
struct CardTexts {
  std::string FIELD(experimental_only);
  std::string FIELD(not_yet_unlocked);
  NamedList<std::string> FIELD(experimental);
};

struct CardTextCache {
  explicit CardTextCache(Content& content) : texts(content.read<CardTexts>("settings", "card_texts")) {}
  CardTexts texts;
};

const ContentCheck check_card_texts([](Content& content) { content.cache<CardTextCache>(); });

const CardTexts& texts() { return world().content().cache<CardTextCache>().texts; }

bool listed(std::span<const Name> tags, Name tag) { return std::ranges::find(tags, tag) != tags.end(); }

// Moves the shown price and the base together, so that a battle reprice does not undo the change.
void change_price(Card& card, Change<int> change) {
  change.apply(card.资源_初始价格);
  change.apply(card.资源_价格);
}

// Both marks change at once, because a card must have exactly one colour.
void set_purple(Card& card, bool purple) {
  card.紫卡 = purple;
  card.绿卡 = !purple;
}

// A lock is not final: patch_for_experimental() runs later and opens two kinds of card again.
void lock(Card& card, std::string_view reason) {
  card.无法使用 = true;
  card.资源_图像 = card.资源_图像2;
  card.资源_信息文字 = reason;
}

void apply_patch(Card& card, std::span<const Patch> patches) {
  const auto patch = std::ranges::find(patches, card.unit_tag(), &Patch::tag);
  if (patch == patches.end()) return;
  // If the row's condition fails, the card gets none of its changes; no other row is tried.
  if ((patch->when == When::versus && !level().模式_PVP) || (patch->when == When::not_fixed && card.固定)) return;
  patch->price.apply(card.资源_价格);
  // Without a base price of its own, the row applies its price change to the base as well.
  patch->base_price.value_or(patch->price).apply(card.资源_初始价格);
  patch->regular.apply(card.冷却_默认上限值);
  patch->cooldown.apply(card.冷却_上限值);
}

void use_experimental_text(Card& card) {
  // A card whose tag is not listed keeps its description.
  for (const auto& [tag, text] : texts().experimental) {
    if (tag == card.unit_tag()) card.资源_信息文字 = text;
  }
}

void keep_banana_unlocked(Card& card) {
  // The endless mode is asked for its record only once the level is known to be endless.
  // Everything below overrides what the card was authored with, including a lock.
  if (card.unit_tag() != "霸王蕉" || !level().无尽模式 || !level().endless_mode()->banana_unlocked().on()) return;
  change_price(card, set(experimental() ? 250 : 300));
  card.资源_图像 = card.资源_图像2;
  card.无法使用 = false;
}

void discount_for_lean_times(Card& card) {
  change_price(card, add(-50));
  // A card of 25 would end at -25, so price and base are both set to 0.
  if (card.资源_价格 < 0) change_price(card, set(0));
}

/// Shows a card whose roll hit while the stock is above its reserve. At the reserve it stays as it was authored.
void offer(Card& card, bool hit, int& stock, int reserve) {
  if (!hit || stock < reserve) {
    card.object().set_active(false);
  } else if (stock > reserve) {
    // The stock is the level's own counter, shared by the cards that roll. With a stock of 3 and a
    // reserve of 1, two hits are switched on and a third is left as authored.
    --stock;
    card.object().set_active(true);
  }
}

void roll_for_shop(Card& card) {
  Mannger_UI管理器& shop = level();
  // Shop items have their own roll and stock, and do not depend on the two modes tested below.
  if (card.道具) return offer(card, card.道具概率 >= best_item_roll, shop.道具上限, 0);
  if (!shop.竞赛模式 || !shop.无尽模式) return;
  const bool hit = card.商店数 >= best_card_roll;
  if (card.紫卡) {
    offer(card, hit, shop.紫卡上限, 0);
  } else if (card.unit_tag() != "向日葵") {
    // 向日葵 takes no part in the rolls, so its visibility stays as authored.
    offer(card, hit, shop.商店上限, 1);
  }
}

void patch_for_roguelike(Card& card) {
  // Each point held takes 1 off the limit, down to 0 at the lowest, where the card is ready at
  // once.
  card.冷却_上限值 = std::max(card.冷却_上限值 - static_cast<float>(key::肉鸽_冷却.get()), 0.0f);
  // A purple card that hit turns green while a pass is held. The green stock grows by one to make
  // room for it, and this has to come before the roll below, which picks the stock by colour.
  if (card.紫卡 && card.商店数 >= best_card_roll && key::肉鸽_紫卡种植.get() >= 1) {
    set_purple(card, false);
    ++level().商店上限;
  }
  // Each point takes 25 off, so with three a card of 100 costs 25. Only the shown price changes,
  // which is the one that a slot copies.
  card.资源_价格 = std::max(card.资源_价格 - 25 * key::肉鸽_优惠.get(), 0);
  // Slots and picked cards are left out, as the roll could hide a card that the player has already
  // chosen.
  if (card.锁定 && !card.模式_被选卡框 && !card.选中) roll_for_shop(card);
}

void lock_what_is_unavailable(Card& card) {
  const Name tag = card.unit_tag();
  if (!experimental() && !level().沙盒模式 && (card.实验模式植物 || listed(experimental_only, tag))) {
    lock(card, texts().experimental_only);
  }
  if (!level().无尽模式3) return;
  const int wave = find_endless_mode(3)->current_wave().get();
  for (const WaveLock& row : wave_locks) {
    // At wave 15 the row of 10 no longer holds, while those from 20 to 100 still lock their cards.
    if (wave <= row.wave && listed(row.tags, tag)) lock(card, texts().not_yet_unlocked);
  }
}

// Runs after the locks, so the two cards opened below stay usable whatever locked them before.
void patch_for_experimental(Card& card) {
  apply_patch(card, experimental_patches);
  use_experimental_text(card);
  const Name tag = card.unit_tag();
  if (tag == "焰皇花") set_purple(card, true);
  if (tag == "蔓延地刺" || tag == "彼岸花") card.无法使用 = false;
  if (tag == "宅宅萝卜") {
    // The present limit also becomes the regular one, and the charge starts at 0, so the card has
    // to charge fully before its first use.
    card.冷却_默认上限值 = card.冷却_上限值;
    card.冷却_当前值 = 0;
  }
}

void patch_for_cheats(Card& card) {
  const bool no_cooldown = key::开关作弊_无冷却.on();
  const bool plain_upgrades = key::开关作弊_紫卡可种.on();
  const bool no_price = key::开关作弊_无价格.on();
  // With value and limit both at 0 the card counts as ready. Clearing the regular limit keeps
  // cool_down() from bringing a cooldown back.
  if (no_cooldown) card.冷却_默认上限值 = card.冷却_上限值 = card.冷却_当前值 = 0;
  if (plain_upgrades && card.紫卡 && card.unit_tag() != "西瓜迫击炮") set_purple(card, false);
  // The price bands of mode 4 and hard mode begin above 0, so a free card stays free when they are
  // applied later.
  if (no_price) change_price(card, set(0));
  // The level is marked as soon as one cheat is on, even if it changed nothing on this card.
  // Nothing here takes the mark back.
  if (no_cooldown || plain_upgrades || no_price || key::开关作弊_蘑菇秒醒.on()) level().作弊开启 = true;
}

void patch_for_versus(Card& card) {
  // A unit that names a camp decides whose perks apply; otherwise the card keeps the value that it
  // has.
  if (card.record()->判断_阵营 >= 1) card.区分值 = card.record()->判断_阵营;
  apply_patch(card, versus_patches);
  if (card.unit_tag() == "彼岸花") use_experimental_text(card);
}

void discount_for_mode_4(Card& card) {
  // The discount is given once per card; the mark is set in the same step as it is tested.
  if (std::exchange(card.减法, true)) return;
  // A limit of 50 becomes 25, while 49 stays 49.
  if (card.冷却_上限值 >= 50) card.冷却_上限值 /= 2;
  for (const PriceBand& band : mode_4_discounts) {
    if (band.holds(card.资源_价格)) return change_price(card, add(band.change));
  }
}

/// A price that one band raises meets the next with its new value.
void raise_for_hard_mode(Card& card, Name level_name) {
  if (level_name == "缩衣减食" || listed(spared_by_hard_mode, card.unit_tag())) return;
  const bool revenge = level_name == "僵王复仇";
  // In 僵王复仇 prices rise only after both achievements; until then hard mode leaves its cards alone.
  if (revenge && !(key::成就_一周目.on() && key::成就_环太平洋.on())) return;
  for (const PriceBand& band : revenge ? revenge_raises : hard_raises) {
    if (band.holds(card.资源_价格)) change_price(card, add(band.change));
  }
}

}  // namespace

void Data_卡槽::patch_for_mode() {
  // The mark is set before anything else, so a card without a unit is also done after its first
  // call. pick() sets it on the slot to protect the copied values.
  if (std::exchange(patched_, true)) return;
  // The rolls and the mark that lets them act must be there before the roguelike step below reads
  // them.
  商店数 = random_int(1, best_card_roll + 1);
  道具概率 = random_int(1, best_item_roll + 1);
  锁定 = true;
  if (!record()) return;

  const Mannger_UI管理器& mode = level();
  const Name level_name(key::关卡.get());
  keep_banana_unlocked(*this);
  if (level_name == "缩衣减食") discount_for_lean_times(*this);
  if (mode.roguelike()) patch_for_roguelike(*this);
  lock_what_is_unavailable(*this);
  if (experimental() && !mode.沙盒模式) patch_for_experimental(*this);
  if (mode.allows_cheats()) patch_for_cheats(*this);
  if (mode.模式_PVP) patch_for_versus(*this);
  // The sandbox and versus battles take neither the discount of mode 4 nor the raises of hard
  // mode.
  if (mode.沙盒模式 || mode.模式_PVP) return;
  if (mode.无尽模式4) discount_for_mode_4(*this);
  // Hard mode comes last and sees the discounted price: in mode 4 a card of 350 first drops to 300
  // and then returns to 350.
  if (key::开关困难模式.on()) raise_for_hard_mode(*this, level_name);
}

}  // namespace lawn
