#pragma once

#include "engine/ui/widgets.h"

namespace lawn {

/// One of the tiles of the almanac or of the achievement page.
class BrowserEntry : public Component {
 public:
  Ref<Image> FIELD(显示图片);
  Ref<Object> FIELD(highlight);  ///< Shown while the page shows this entry.
  Sprite FIELD(资源_图片);
  std::string FIELD(名称);
  std::string FIELD(资源_文字简介);

  /// Makes it its page's chosen entry.
  virtual void 按下() = 0;

  void list_operations(Operations& operations) final;

 private:
  void step() final;
};

/// The detail view of such a page.
class Browser : public Component {
 public:
  /// Fills the view from the chosen entry, or empties it.
  virtual void 更新图鉴() = 0;

  void list_operations(Operations& operations) final;

 protected:
  /// Shows what all entries have. Any of the three may be null.
  void show(const BrowserEntry* entry, Image* picture, Text* introduction);

 private:
  Ref<Text> FIELD(title);
  Ref<Object> FIELD(hint);  ///< Shown while no entry is.
  Ref<Object> highlight_;
};

}  // namespace lawn
