/*
 * Draws an armature that lives in the world inside a widget's box, through a view that cancels its
 * world transform and stands it at the middle of the box's floor.
 */
#include "engine/ui/portrait.h"

#include "engine/animation/armature.h"
#include "engine/render/draw_list.h"
#include "engine/scene/object.h"

namespace lawn {

REGISTER(Portrait);

void Portrait::draw(DrawList& list, const Placement& placement) const {
  const Armature* armature = object().get_below<Armature>();
  if (!armature || !armature->rig) return;
  const Rect room = padding.inside(placement.box);
  const Rect drawing = armature->rig->portrait.bounds();
  const Vec2 ratio = room.size() / drawing.size();
  // The smaller ratio makes both sides fit: a room of 200 by 300 and a drawing of 100 by 100 give
  // 2, unless the cap is lower.
  const float scale = std::min({ratio.x, ratio.y, largest_scale * Sprite::art_units_per_world_unit});
  const Vec2 origin = Vec2{room.centre().x, room.min.y} - Vec2{drawing.centre().x, drawing.min.y} * scale;

  const Affine fitted = Affine::from(origin, 0, Vec2(scale / armature->rig->scale));
  // Applied from right to left: out of the world, into the box, onto the canvas.
  list.set_view(placement.transform * fitted * armature->object().transform().inverse());
  armature->draw(list);
  // Resets the view so that later drawing is not moved with the armature.
  list.set_view({});
}

}  // namespace lawn
