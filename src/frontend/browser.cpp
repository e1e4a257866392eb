/*
 * Holds what the two kinds of page share: entries keep their picture up to date and offer 按下,
 * while the page offers 更新图鉴 and uses show() to fill or clear the common parts.
 */
#include "frontend/browser.h"

#include "level/optional_widgets.h"

namespace lawn {

void BrowserEntry::list_operations(Operations& operations) {
  operations.add("按下", [this] { 按下(); });
}

void BrowserEntry::step() {
  if (显示图片) 显示图片->sprite = 资源_图片;
}

void Browser::list_operations(Operations& operations) {
  operations.add("更新图鉴", [this] { 更新图鉴(); });
}

void Browser::show(const BrowserEntry* entry, Image* picture, Text* introduction) {
  if (picture) {
    picture->sprite = entry ? entry->资源_图片 : Sprite();
    picture->color = {1, 1, 1, entry ? 1.0f : 0.0f};
  }
  set_text(introduction, entry ? entry->资源_文字简介 : "");
  set_text(title, entry ? entry->名称 : "");
  if (hint) hint->set_active(!entry);

  // The old highlight goes off before the new one comes on. In the reverse order, showing the same
  // entry twice would leave its highlight off.
  if (highlight_) highlight_->set_active(false);
  highlight_ = entry ? entry->highlight : nullptr;
  if (highlight_) highlight_->set_active(true);
}

}  // namespace lawn
