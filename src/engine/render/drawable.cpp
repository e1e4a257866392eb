#include "engine/render/drawable.h"

#include <tuple>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/world.h"

namespace lawn {
namespace {

/// Puts a world's drawables in order. It is kept between frames only for the sake of its memory.
class Sorter final : public System {
 public:
  void draw(DrawList& list) {
    list.set_view(world_to_screen_transform());
    for (const auto& object : world().objects()) {
      if (!object->parent()) gather(*object);
    }
    draw_from(0, list);

    list.set_view({});
    items_.swap(screen_items_);
    draw_from(0, list);
  }

 private:
  /// A drawable, or else the object of a sorting group.
  struct Item {
    int order;
    std::size_t sequence;
    const Drawable* drawable;
    const Object* group;
  };

  void gather(const Object& object) {
    if (!object.active() || !object.started()) return;
    const auto* group = object.get<SortingGroup>();
    if (group && group->enabled) {
      items_.push_back({group->order, items_.size(), nullptr, &object});
    } else {
      gather_members(object);
    }
  }

  void gather_members(const Object& object) {
    for (const auto& component : object.components()) {
      const auto* drawable = component->type().cast<Drawable>(*component);
      if (!drawable || !drawable->enabled) continue;
      auto& items = drawable->on_screen() ? screen_items_ : items_;
      items.push_back({drawable->order, items.size(), drawable, nullptr});
    }
    for (const Object* child : object.children()) gather(*child);
  }

  /// Sorts, draws and removes the items from `first` on. A group's members are stacked behind them while it is drawn.
  void draw_from(std::size_t first, DrawList& list) {
    const std::size_t end = items_.size();
    std::ranges::sort(std::span(items_).subspan(first), {},
                      [](const Item& item) { return std::tie(item.order, item.sequence); });
    for (std::size_t i = first; i < end; ++i) {
      if (items_[i].drawable) {
        items_[i].drawable->draw(list);
      } else {
        gather_members(*items_[i].group);
        draw_from(end, list);
      }
    }
    items_.resize(first);
  }

  std::vector<Item> items_;
  std::vector<Item> screen_items_;
};

}  // namespace

void SpriteRenderer::draw(DrawList& list) const {
  Affine transform = object().transform();
  if (flip_x) transform.x = -transform.x;
  if (size) {
    list.image(sprite, Rect::around({0, 0}, *size), transform, color, {.slice_scale = 1});
  } else {
    list.sprite(sprite, transform, color);
  }
}

void draw_world(DrawList& list) {
  const Camera* camera = Camera::main();
  list.reset(screen_size(), camera ? camera->background : Camera::default_background);
  world().system<Sorter>().draw(list);
}

REGISTER(SpriteRenderer);
REGISTER(SortingGroup);

}  // namespace lawn
