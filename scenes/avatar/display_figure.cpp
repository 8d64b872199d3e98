#include "scenes/avatar/display_figure.h"

#include <vector>

#include "platform/core/engine.h"
#include "platform/math/quat.h"
#include "platform/render/renderer.h"
#include "scenes/avatar/avatar_looks.h"
#include "scenes/avatar/avatar_rig.h"

namespace pd {

namespace {

Vec3 jointOf(int part) {
  const avatar_rig::PartLayout& l = avatar_rig::parts[static_cast<size_t>(part)];
  return l.position + l.jointAnchor;
}

}  // namespace

Vec3 displayRestPosition(int part) {
  const int parent = avatar_rig::parts[static_cast<size_t>(part)].parent;
  return parent < 0 ? jointOf(part) : jointOf(part) - jointOf(parent);
}

std::string displayPartPath(int part) {
  std::string path = body_part::names[static_cast<size_t>(part)];
  for (int p = avatar_rig::parts[static_cast<size_t>(part)].parent; p >= 0;
       p = avatar_rig::parts[static_cast<size_t>(p)].parent)
    path = std::string(body_part::names[static_cast<size_t>(p)]) + "/" + path;
  return path;
}

DisplayFigure buildDisplayFigure(Engine& e, const DisplayFigureOptions& o) {
  e.beginBuild();
  DisplayFigure f;
  f.root = e.createObject(o.name, o.parent);
  f.root->transform().setLocalPosition(o.position);
  f.root->transform().setLocalRotation(angleAxis(o.yawDegrees, vec3::up));
  // Parents come before their children in the layout.
  for (int i = 0; i < body_part::Count; ++i) {
    const avatar_rig::PartLayout& l = avatar_rig::parts[static_cast<size_t>(i)];
    Transform& parent = l.parent < 0 ? f.root->transform() : f.parts[static_cast<size_t>(l.parent)]->transform();
    const std::string name = body_part::names[static_cast<size_t>(i)];
    GameObject* part = e.createObject(name, &parent);
    part->transform().setLocalPosition(displayRestPosition(i));
    // The anchor first, at the part's centre, where the avatar has it.
    if (i != body_part::Root) {
      GameObject* anchor = e.createObject(name + "Anchor", &part->transform());
      anchor->transform().setLocalPosition(-l.jointAnchor);
      f.anchors[static_cast<size_t>(i)] = anchor;
    }
    GameObject* view = e.createObject(name + "View", &part->transform());
    view->transform().setLocalPosition(-l.jointAnchor);
    f.views[static_cast<size_t>(i)] = addPartView(*view, l.shape, l.size);
    f.parts[static_cast<size_t>(i)] = part;
  }
  wearSideColour(std::vector<MeshRenderer*>(f.views.begin(), f.views.end()), o.side);
  if (!o.active) f.root->setActive(false);
  e.endBuild();
  return f;
}

}  // namespace pd
