/*
 * Computes UI rectangles from anchors, pivot and size delta on top of an ordinary local position.
 * The anchored position is not stored: it is the local position's offset from a reference point in
 * the parent's rectangle. Changing anchors, pivot or size can move that point for this element and
 * those nested in it, so the setters go through keepingLayout, which puts the anchored positions
 * back.
 */
#include "platform/ui/rect_transform.h"

#include <vector>

#include "platform/core/game_object.h"

namespace pd {

namespace {
struct Saved {
  RectTransform* rect;
  Vec2 anchored;
};
// Parents before children, so each restore sees its parent's final size.
void collect(RectTransform& r, std::vector<Saved>& out) {
  out.push_back({&r, r.anchoredPosition()});
  // A child without a RectTransform ends the walk: parentRect looks only one level up, so nothing
  // below it depends on this size.
  for (Transform* child : r.transform().children())
    if (auto* cr = child->gameObject().getComponent<RectTransform>()) collect(*cr, out);
}
}  // namespace

template <class F>
void RectTransform::keepingLayout(F&& change) {
  std::vector<Saved> saved;
  // Must come before the change, as anchoredPosition is computed from the fields being changed.
  collect(*this, saved);
  change();
  for (const Saved& s : saved) s.rect->setAnchoredPosition(s.anchored);
}

void RectTransform::setAnchorMin(Vec2 a) { setAnchors(a, anchorMax_); }
void RectTransform::setAnchorMax(Vec2 a) { setAnchors(anchorMin_, a); }
void RectTransform::setAnchors(Vec2 min, Vec2 max) {
  keepingLayout([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::setPivot(Vec2 p) {
  keepingLayout([&] { pivot_ = p; });
}
void RectTransform::setSizeDelta(Vec2 s) {
  keepingLayout([&] { sizeDelta_ = s; });
}

const RectTransform* RectTransform::parentRect() const {
  Transform* p = transform().parent();
  return p ? p->gameObject().getComponent<RectTransform>() : nullptr;
}

Vec2 RectTransform::size() const {
  const RectTransform* p = parentRect();
  // In a parent 200 wide, anchors at 0.25 and 0.75 with a size delta of 10 give a width of 110;
  // equal anchors leave just the delta.
  return p ? (anchorMax_ - anchorMin_) * p->size() + sizeDelta_ : sizeDelta_;
}

UiRect RectTransform::rect() const {
  Vec2 s = size();
  return {-pivot_ * s, s};
}

Vec2 RectTransform::anchorReference() const {
  const RectTransform* p = parentRect();
  if (!p) return {0, 0};
  UiRect pr = p->rect();
  Vec2 lo = pr.min + pr.size * anchorMin_;
  Vec2 hi = pr.min + pr.size * anchorMax_;
  // In a parent spanning -100 to 100, anchors 0 and 1 with pivot 0.25 give -50.
  return lo + (hi - lo) * pivot_;
}

Vec2 RectTransform::anchoredPosition() const {
  Vec3 lp = transform().localPosition();
  return Vec2(lp.x, lp.y) - anchorReference();
}

void RectTransform::setAnchoredPosition(Vec2 p) {
  Vec2 xy = anchorReference() + p;
  // Anchoring works in x and y only, so z is carried over.
  transform().setLocalPosition({xy.x, xy.y, transform().localPosition().z});
}

}  // namespace pd
