#include "platform/window/gl_painter.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "platform/math/mathf.h"

namespace pd::window {

namespace {
unsigned compile(const Mesh& m) {
  unsigned list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  glBegin(GL_TRIANGLES);
  for (size_t i = 0; i < m.positions.size(); ++i) {
    glNormal3fv(glm::value_ptr(m.normals[i]));
    glVertex3fv(glm::value_ptr(m.positions[i]));
  }
  glEnd();
  glEndList();
  return list;
}

// A unit disc (radius 1 about the origin) for joystick rings.
unsigned compileDisc() {
  unsigned list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  glBegin(GL_TRIANGLE_FAN);
  glVertex2f(0, 0);
  for (int i = 0; i <= 40; ++i) {
    float a = 2 * mathf::PI * static_cast<float>(i) / 40;
    glVertex2f(std::cos(a), std::sin(a));
  }
  glEnd();
  glEndList();
  return list;
}

void color(const Color& c) { glColor4f(c.r, c.g, c.b, c.a); }
}  // namespace

GlPainter::GlPainter(const std::string& fontPath) : texts_(fontPath) {
  for (int s = 0; s < kShapeCount; ++s) lists_[static_cast<size_t>(s)] = compile(buildMesh(static_cast<Shape>(s), 24));
  disc_ = compileDisc();
}

GlPainter::~GlPainter() {
  for (unsigned l : lists_) glDeleteLists(l, 1);
  glDeleteLists(disc_, 1);
}

void GlPainter::draw(const SceneView& scene, const std::vector<UiLayer>& ui, int width, int height) {
  glViewport(0, 0, width, height);
  const Color& bg = scene.background;
  glClearColor(bg.r, bg.g, bg.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (scene.hasCamera) drawScene(scene);
  for (const UiLayer& layer : ui) drawUi(layer, height);
  texts_.endFrame();
}

void GlPainter::drawScene(const SceneView& scene) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_CULL_FACE);  // the left-handed projection flips winding; primitives are closed anyway
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glMatrixMode(GL_PROJECTION);
  glLoadMatrixf(glm::value_ptr(scene.projection));
  glMatrixMode(GL_MODELVIEW);
  glLoadMatrixf(glm::value_ptr(scene.view));

  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_NORMALIZE);
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);  // normals as given, whatever the winding
  const float toward[4] = {scene.towardLight.x, scene.towardLight.y, scene.towardLight.z, 0};
  const float diffuse[4] = {scene.lightColor.r, scene.lightColor.g, scene.lightColor.b, 1};
  const float ambient[4] = {scene.ambient.r, scene.ambient.g, scene.ambient.b, 1};
  const float none[4] = {0, 0, 0, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, toward);  // carried by the view matrix
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_SPECULAR, none);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);

  for (const Solid& s : scene.solids) {
    glPushMatrix();
    glMultMatrixf(glm::value_ptr(s.model));
    color(s.color);
    glCallList(lists_[static_cast<size_t>(s.shape)]);
    glPopMatrix();
  }
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
}

void GlPainter::drawUi(const UiLayer& layer, int height) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, layer.canvasSize.x, 0, layer.canvasSize.y, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  float pixelsPerUnit = layer.canvasSize.y > 0 ? static_cast<float>(height) / layer.canvasSize.y : 1;
  for (const UiShape& s : layer.shapes) {
    switch (s.kind) {
      case UiShape::Kind::Rect:
        color(s.color);
        glRectf(s.min.x, s.min.y, s.max.x, s.max.y);
        break;
      case UiShape::Kind::Disc: {
        Vec2 c = (s.min + s.max) * 0.5f;
        glPushMatrix();
        glTranslatef(c.x, c.y, 0);
        glScalef((s.max.x - s.min.x) * 0.5f, (s.max.y - s.min.y) * 0.5f, 1);
        color(s.color);
        glCallList(disc_);
        glPopMatrix();
        break;
      }
      case UiShape::Kind::Text:
        drawText(s, pixelsPerUnit);
        break;
    }
  }
}

void GlPainter::drawText(const UiShape& s, float pixelsPerUnit) {
  const TextTexture* t = texts_.get(s.text, static_cast<int>(std::lround(s.fontSize * pixelsPerUnit)));
  if (!t) return;
  float w = static_cast<float>(t->width) / pixelsPerUnit, h = static_cast<float>(t->height) / pixelsPerUnit;
  Vec2 c = (s.min + s.max) * 0.5f;
  float x0 = c.x - w * 0.5f, y0 = c.y - h * 0.5f;
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, t->id);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  color(s.color);
  glBegin(GL_QUADS);
  glTexCoord2f(0, 1), glVertex2f(x0, y0);
  glTexCoord2f(1, 1), glVertex2f(x0 + w, y0);
  glTexCoord2f(1, 0), glVertex2f(x0 + w, y0 + h);
  glTexCoord2f(0, 0), glVertex2f(x0, y0 + h);
  glEnd();
  glDisable(GL_TEXTURE_2D);
}

RgbImage GlPainter::readPixels(int width, int height) const {
  RgbImage img{width, height, std::vector<uint8_t>(static_cast<size_t>(width) * static_cast<size_t>(height) * 3)};
  std::vector<uint8_t> bottomUp(img.pixels.size());
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  const size_t row = static_cast<size_t>(width) * 3;
  for (int y = 0; y < height; ++y)
    std::copy_n(bottomUp.begin() + static_cast<long>(row * static_cast<size_t>(height - 1 - y)), row,
                img.pixels.begin() + static_cast<long>(row * static_cast<size_t>(y)));
  return img;
}

}  // namespace pd::window
