#pragma once
// UI layout in pixels. The object's Transform stays its transform; this
// component reads and writes the transform's local position through the
// anchor layout: the local position is the anchor reference point in the
// parent's rectangle plus `anchoredPosition`. Resizing or re-anchoring keeps
// the anchored positions of this element and of its children.
#include "platform/core/component.h"
#include "platform/core/transform.h"
#include "platform/math/vec.h"

namespace pd {

struct UiRect {
  Vec2 min{0, 0};
  Vec2 size{0, 0};
  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
};

class RectTransform : public ComponentOf<RectTransform> {
 public:
  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  void setAnchorMin(Vec2 a);
  void setAnchorMax(Vec2 a);
  void setAnchors(Vec2 min, Vec2 max);
  void setPivot(Vec2 p);
  void setSizeDelta(Vec2 s);

  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);
  void setAnchoredPositionX(float x) { setAnchoredPosition({x, anchoredPosition().y}); }
  void setAnchoredPositionY(float y) { setAnchoredPosition({anchoredPosition().x, y}); }

  // This element's rectangle in its own local space (around the pivot).
  UiRect rect() const;
  Vec2 size() const;

  Vec3 localPosition() const { return transform().localPosition(); }
  void setLocalPosition(const Vec3& p) { transform().setLocalPosition(p); }
  Vec3 localScale() const { return transform().localScale(); }
  void setLocalScale(const Vec3& s) { transform().setLocalScale(s); }
  Vec3 position() const { return transform().position(); }
  void setPosition(const Vec3& p) { transform().setPosition(p); }

 private:
  const RectTransform* parentRect() const;
  Vec2 anchorReference() const;
  template <class F>
  void keepingLayout(F&& change);
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
};

}  // namespace pd
