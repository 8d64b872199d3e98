/*
 * Flattens the UI into one list of shapes per canvas. collectUi walks the elements, and for each
 * one addGraphics emits its rectangles and texts, then addControls its slider, toggle and joystick
 * shapes. The order of the pushes carries the layering: a slider's fill follows its track and its
 * knob comes last. Every colour is multiplied by the element's alpha on the way out.
 */
#include "platform/window/ui_draw_list.h"

#include <algorithm>

#include "platform/input/joystick.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/window/ui_walk.h"

namespace pd::window {

namespace {
constexpr Color kTrack{0.25f, 0.25f, 0.28f, 0.9f};
constexpr Color kFill{0.95f, 0.75f, 0.2f, 1};
constexpr Color kKnob{0.95f, 0.95f, 0.95f, 1};

Color faded(Color c, float alpha) { return Color(c.r, c.g, c.b, c.a * alpha); }
// Darkens red, green and blue only; alpha is left to faded.
Color dimmed(Color c) { return Color(c.r * 0.6f, c.g * 0.6f, c.b * 0.6f, c.a); }

// Rich text markup is not drawn; its tags are dropped.
std::string withoutTags(const std::string& s) {
  // A closing bracket outside a tag is ordinary text, so "2 > 1" passes through unchanged.
  std::string out;
  bool inTag = false;
  for (char ch : s) {
    if (ch == '<') inTag = true;
    else if (ch == '>' && inTag) inTag = false;
    else if (!inTag) out.push_back(ch);
  }
  return out;
}

bool hasChildGraphics(const GameObject& obj) {
  for (Transform* c : obj.transform().children())
    if (c->gameObject().getComponentInChildren<Graphic>()) return true;
  return false;
}

UiShape shape(UiShape::Kind kind, Vec2 a, Vec2 b, Color c) {
  UiShape s;
  s.kind = kind;
  s.min = a;
  s.max = b;
  s.color = c;
  return s;
}
void rect(std::vector<UiShape>& out, Vec2 a, Vec2 b, Color c) { out.push_back(shape(UiShape::Kind::Rect, a, b, c)); }
void disc(std::vector<UiShape>& out, Vec2 centre, float r, Color c) {
  out.push_back(shape(UiShape::Kind::Disc, centre - Vec2(r), centre + Vec2(r), c));
}

void addGraphics(const UiElement& e, std::vector<UiShape>& out) {
  // A button that is not interactable dims the graphics on its own object; those on its children
  // keep their colours.
  auto* button = e.object.getComponent<Button>();
  bool greyed = button && !button->isInteractable();
  for (Graphic* g : e.object.getComponents<Graphic>()) {
    if (!g->enabled()) continue;
    Color c = faded(greyed ? dimmed(g->color) : g->color, e.alpha);
    if (auto* text = dynamic_cast<TextBase*>(g)) {
      if (text->text.empty()) continue;
      UiShape s = shape(UiShape::Kind::Text, e.min, e.max, c);
      s.text = withoutTags(text->text);
      s.fontSize = text->fontSize;
      s.alignment = text->alignment;
      s.wrap = text->wrap;
      out.push_back(std::move(s));
      continue;
    }
    Vec2 max = e.max;
    // Only an Image is cut. From 100 to 300 with a fill of 0.25 the rectangle ends at 150; with a
    // fill of 0 it has no width and is left out.
    if (auto* image = dynamic_cast<Image*>(g)) max.x = e.min.x + (e.max.x - e.min.x) * image->fillAmount();
    if (max.x > e.min.x) rect(out, e.min, max, c);
  }
}

void addControls(const UiElement& e, std::vector<UiShape>& out) {
  Vec2 size = e.max - e.min;
  if (auto* s = e.object.getComponent<Slider>(); s && s->enabled() && !hasChildGraphics(e.object)) {
    // h is half the bar's thickness: an element 40 high gets a bar 20 high and a knob of radius
    // 20, as tall as the element.
    float mid = (e.min.y + e.max.y) * 0.5f, h = size.y * 0.25f;
    float x = e.min.x + size.x * s->normalizedValue();
    rect(out, {e.min.x, mid - h}, {e.max.x, mid + h}, faded(kTrack, e.alpha));
    rect(out, {e.min.x, mid - h}, {x, mid + h}, faded(kFill, e.alpha));
    disc(out, {x, mid}, size.y * 0.5f, faded(kKnob, e.alpha));
  }
  if (auto* t = e.object.getComponent<Toggle>(); t && t->enabled() && !hasChildGraphics(e.object)) {
    // The box is a square in the lower left corner, whatever the element's proportions. With a
    // side of 50 the mark is inset by 10 and is 30 wide.
    float side = std::min(size.x, size.y);
    Vec2 a = e.min, b = e.min + Vec2(side);
    rect(out, a, b, faded(kTrack, e.alpha));
    if (t->isOn()) rect(out, a + Vec2(side * 0.2f), b - Vec2(side * 0.2f), faded(kFill, e.alpha));
  }
  // Drawn even when there are child graphics, and placed by the joystick's own centre and radius
  // instead of the element's rectangle.
  if (auto* j = e.object.getComponent<Joystick>(); j && j->enabled()) {
    disc(out, j->baseCentre(), j->radius, faded(Color(1, 1, 1, 0.25f), e.alpha));
    disc(out, j->baseCentre() + j->handleOffset(), j->radius * 0.45f, faded(Color(1, 1, 1, 0.6f), e.alpha));
  }
}
}  // namespace

std::vector<UiLayer> collectUi(Engine& engine) {
  std::vector<UiLayer> layers;
  const Canvas* current = nullptr;
  forEachUiElement(engine, [&](const UiElement& e) {
    // The walk finishes one canvas before the next, so a change of canvas starts a new layer.
    if (&e.canvas != current) {
      current = &e.canvas;
      layers.push_back({e.canvas.size(), {}});
    }
    // Checked after the layer is added, so a fully transparent canvas still yields an empty layer.
    if (e.alpha <= 0) return;
    addGraphics(e, layers.back().shapes);
    addControls(e, layers.back().shapes);
  });
  return layers;
}

}  // namespace pd::window
