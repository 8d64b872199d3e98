/*
 * Draws a collected scene and its UI layers with fixed-function OpenGL, and reads the finished
 * image back. The constructor compiles the built-in shapes into display lists and makes two
 * textures, so construction, drawing and destruction all need a current context. draw() clears,
 * renders solids, then lays sprites, ribbons and particles over them without writing depth, and
 * ends with the UI layers in the order given. Lists for model meshes are compiled on first use,
 * cached by mesh address and deleted once the mesh is gone. The stages share GL state, so each has
 * to leave it as the next expects.
 */
#include "platform/window/gl_painter.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>

#include "platform/math/mathf.h"

namespace pd::window {

namespace {
// Records the positions as separate triangles, three at a time. Normals and texture coordinates
// count only when there is one per position; otherwise the vertices take whatever normal or
// coordinate is current when the list is called.
unsigned compile(const Mesh& m) {
  unsigned list = glGenLists(1);
  glNewList(list, GL_COMPILE);
  glBegin(GL_TRIANGLES);
  const bool uv = m.uvs.size() == m.positions.size();
  const bool normals = m.normals.size() == m.positions.size();
  for (size_t i = 0; i < m.positions.size(); ++i) {
    if (normals) glNormal3fv(glm::value_ptr(m.normals[i]));
    if (uv) glTexCoord2fv(glm::value_ptr(m.uvs[i]));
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
  // Forty segments need 41 rim points: the last one falls on the first and closes the circle.
  for (int i = 0; i <= 40; ++i) {
    float a = 2 * mathf::PI * static_cast<float>(i) / 40;
    glVertex2f(std::cos(a), std::sin(a));
  }
  glEnd();
  glEndList();
  return list;
}

unsigned texture(int size, int channels, const std::vector<uint8_t>& pixels, bool repeat) {
  unsigned id = 0;
  glGenTextures(1, &id);
  glBindTexture(GL_TEXTURE_2D, id);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, repeat ? GL_REPEAT : GL_CLAMP);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, repeat ? GL_REPEAT : GL_CLAMP);
  // The pixel rows have no padding between them. The default alignment of 4 is put back after the
  // upload.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // One channel is brightness alone; any other count is read as brightness plus alpha, two bytes
  // per texel.
  GLenum format = channels == 1 ? GL_LUMINANCE : GL_LUMINANCE_ALPHA;
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), size, size, 0, format, GL_UNSIGNED_BYTE, pixels.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  return id;
}

// Four by four checks of full and two-thirds brightness: a texture of one
// unit, so an offset of a quarter moves the pattern by one check.
unsigned makeChecks() {
  constexpr int n = 64, check = n / 4;
  std::vector<uint8_t> px(n * n);
  // A check is 16 texels wide. Texel (20, 0) sums to 1 + 0, which is odd, and gets 170; texel (20,
  // 20) sums to 2 and gets 255.
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) px[static_cast<size_t>(y * n + x)] = ((x / check + y / check) % 2) ? 170 : 255;
  return texture(n, 1, px, true);
}

// A white disc with a soft edge, for particles.
unsigned makePuff() {
  constexpr int n = 32;
  std::vector<uint8_t> px(n * n * 2);
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x) {
      // Maps the texel's centre to the range -1 to 1: x = 0 gives 0.5 / 32 * 2 - 1, about -0.97.
      float dx = (static_cast<float>(x) + 0.5f) / n * 2 - 1, dy = (static_cast<float>(y) + 0.5f) / n * 2 - 1;
      float r = std::sqrt(dx * dx + dy * dy);
      // Alpha stays full out to a radius of 0.65 and then falls evenly to 0 at radius 1; at 0.825
      // it is 0.5. The corners lie beyond 1 and clamp to 0.
      float a = mathf::clamp01((1 - r) / 0.35f);
      size_t i = static_cast<size_t>(y * n + x) * 2;
      px[i] = 255;
      px[i + 1] = static_cast<uint8_t>(std::lround(a * 255));
    }
  return texture(n, 2, px, false);
}

void color(const Color& c) { glColor4f(c.r, c.g, c.b, c.a); }
// An alpha a hair below 1, such as 0.9995, still counts as opaque and is drawn in the pass that
// writes depth.
bool opaque(const Color& c) { return c.a >= 0.999f; }
}  // namespace

GlPainter::GlPainter(const std::string& fontPath) : texts_(fontPath) {
  // Each shape is compiled twice, at detail 24 and at detail 10; primitiveList() picks one by
  // size.
  for (int s = 0; s < kMeshShapeCount; ++s) {
    lists_[static_cast<size_t>(s)] = compile(buildMesh(static_cast<MeshShape>(s), 24));
    coarse_[static_cast<size_t>(s)] = compile(buildMesh(static_cast<MeshShape>(s), 10));
  }
  disc_ = compileDisc();
  checks_ = makeChecks();
  puff_ = makePuff();
}

// The context that made these lists and textures must still be current, so the painter has to go
// before its window's context does.
GlPainter::~GlPainter() {
  for (unsigned l : lists_) glDeleteLists(l, 1);
  for (unsigned l : coarse_) glDeleteLists(l, 1);
  for (auto& [key, m] : models_) glDeleteLists(m.list, 1);
  glDeleteLists(disc_, 1);
  glDeleteTextures(1, &checks_);
  glDeleteTextures(1, &puff_);
}

// The entry refers to the mesh weakly, so the cache does not keep a model alive. A live mesh is
// compiled once, and later changes to its vertices would not show. The pointer must not be null.
unsigned GlPainter::listFor(const std::shared_ptr<const Mesh>& mesh) {
  auto it = models_.find(mesh.get());
  if (it != models_.end() && !it->second.mesh.expired()) return it->second.list;
  if (it != models_.end()) glDeleteLists(it->second.list, 1);  // an old mesh at a reused address
  unsigned list = compile(*mesh);
  models_[mesh.get()] = ModelList{mesh, list};
  return list;
}

unsigned GlPainter::primitiveList(const Solid& s) const {
  // Small round things (limbs, heads) take fewer triangles: the software
  // renderer's time goes on vertices, and at their size nobody sees facets.
  const size_t i = static_cast<size_t>(s.shape);
  Vec3 unit = unitSize(s.shape);
  // The lengths of the matrix's first three columns are the scales along the axes. With a unit
  // size of 1 and scales of 0.1, 0.5 and 0.1 the result is 0.5: the longest side decides, so a
  // long thin solid keeps its fine list.
  float across = std::max({glm::length(Vec3(s.model[0])) * unit.x, glm::length(Vec3(s.model[1])) * unit.y,
                           glm::length(Vec3(s.model[2])) * unit.z});
  return across < kSmallSolid ? coarse_[i] : lists_[i];
}

void GlPainter::draw(const SceneView& scene, const std::vector<UiLayer>& ui, int width, int height) {
  glViewport(0, 0, width, height);
  const Color& bg = scene.background;
  glClearColor(bg.r, bg.g, bg.b, 1);
  // GL clears depth only while depth writes are on, so drawScene() must not return with the mask
  // off.
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // Without a camera the frame shows only the background and the UI.
  if (scene.hasCamera) drawScene(scene);
  for (const UiLayer& layer : ui) drawUi(layer, height);
  texts_.endFrame();
  // Models no longer in any scene.
  for (auto it = models_.begin(); it != models_.end();) {
    if (it->second.mesh.expired()) {
      glDeleteLists(it->second.list, 1);
      it = models_.erase(it);
    } else {
      ++it;
    }
  }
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

  drawSolids(scene);
  // Unlit and see-through from here: they test depth but leave it alone, so
  // none of them hides another.
  glDepthMask(GL_FALSE);
  drawSprites(scene);
  for (const auto& strip : scene.ribbons) {
    glBegin(GL_TRIANGLE_STRIP);
    for (const RibbonVertex& v : strip) {
      color(v.color);
      glVertex3fv(glm::value_ptr(v.position));
    }
    glEnd();
  }
  drawParticles(scene);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
}

void GlPainter::drawSolids(const SceneView& scene) {
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  // The model matrix may scale the normals, which would alter the brightness; GL brings them back
  // to unit length.
  glEnable(GL_NORMALIZE);
  // Lets the plain colour call set the lit material, so solids need no material calls of their
  // own.
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_FALSE);  // normals as given, whatever the winding
  // The fourth component of 0 makes this a direction and not a position, so the light comes from
  // the same side everywhere.
  const float toward[4] = {scene.towardLight.x, scene.towardLight.y, scene.towardLight.z, 0};
  const float diffuse[4] = {scene.lightColor.r, scene.lightColor.g, scene.lightColor.b, 1};
  const float ambient[4] = {scene.ambient.r, scene.ambient.g, scene.ambient.b, 1};
  const float none[4] = {0, 0, 0, 1};
  glLightfv(GL_LIGHT0, GL_POSITION, toward);  // carried by the view matrix
  glLightfv(GL_LIGHT0, GL_DIFFUSE, diffuse);
  glLightfv(GL_LIGHT0, GL_SPECULAR, none);
  glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);

  // Opaque first, so what shows through a see-through solid is already drawn;
  // see-through ones leave the depth alone, hiding nothing drawn after them.
  // Their faces flush with an opaque one (a wall's foot on the floor) stay
  // behind it rather than flicker through.
  for (bool pass : {true, false}) {
    glDepthMask(pass ? GL_TRUE : GL_FALSE);
    glDepthFunc(pass ? GL_LEQUAL : GL_LESS);
    for (const Solid& s : scene.solids) {
      if (opaque(s.color) != pass) continue;
      glPushMatrix();
      glMultMatrixf(glm::value_ptr(s.model));
      color(s.color);
      if (s.patterned) {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, checks_);
        // Shifting the texture matrix moves the pattern without recompiling the list. It returns
        // to identity after the call, because particles and text are drawn through the same
        // matrix.
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glTranslatef(s.textureOffset.x, s.textureOffset.y, 0);
        glMatrixMode(GL_MODELVIEW);
      }
      glCallList(s.mesh ? listFor(s.mesh) : primitiveList(s));
      if (s.patterned) {
        glMatrixMode(GL_TEXTURE);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glDisable(GL_TEXTURE_2D);
      }
      glPopMatrix();
    }
  }
  // The see-through pass ends with depth writes off and a stricter test; both go back to what
  // drawScene() set.
  glDepthMask(GL_TRUE);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_LIGHTING);
}

void GlPainter::drawSprites(const SceneView& scene) {
  for (const Sprite& s : scene.sprites) {
    glPushMatrix();
    glMultMatrixf(glm::value_ptr(s.model));
    color(s.color);
    // Lighting and texturing are off by now, so the quad shows its plain colour.
    glCallList(lists_[static_cast<size_t>(MeshShape::Quad)]);
    glPopMatrix();
  }
}

void GlPainter::drawParticles(const SceneView& scene) {
  if (scene.particles.empty()) return;
  // Camera-facing: the view's right and up axes in world space.
  const glm::mat4& v = scene.view;
  // The rows of the view's rotation are the camera's axes. glm indexes by column first, so
  // v[0][0], v[1][0], v[2][0] reads the first row.
  Vec3 right(v[0][0], v[1][0], v[2][0]), up(v[0][1], v[1][1], v[2][1]);
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, puff_);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glBegin(GL_QUADS);
  for (const Billboard& p : scene.particles) {
    // `size` is the full width, so each corner lies half of it from the centre along both axes.
    Vec3 r = right * (p.size * 0.5f), u = up * (p.size * 0.5f);
    color(p.color);
    glTexCoord2f(0, 0), glVertex3fv(glm::value_ptr(Vec3(p.position - r - u)));
    glTexCoord2f(1, 0), glVertex3fv(glm::value_ptr(Vec3(p.position + r - u)));
    glTexCoord2f(1, 1), glVertex3fv(glm::value_ptr(Vec3(p.position + r + u)));
    glTexCoord2f(0, 1), glVertex3fv(glm::value_ptr(Vec3(p.position - r + u)));
  }
  glEnd();
  glDisable(GL_TEXTURE_2D);
}

void GlPainter::drawUi(const UiLayer& layer, int height) {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  // One GL unit equals one canvas unit with the origin at the bottom left, so shapes are drawn
  // with their own coordinates.
  glOrtho(0, layer.canvasSize.x, 0, layer.canvasSize.y, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // A canvas 1080 units high on a drawable of 2160 pixels gives 2, so text of size 36 is rendered
  // at 72 pixels.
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
        // The disc's radius is 1, so half the rectangle's size is the scale; a rectangle that is
        // not square gives an ellipse.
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
  // Relies on the order of TextAnchor, three columns to a row: LowerCenter is 7, which gives
  // column 1 and row 2.
  const int column = static_cast<int>(s.alignment) % 3;  // 0 left, 1 centre, 2 right
  const int row = static_cast<int>(s.alignment) / 3;     // 0 top, 1 middle, 2 bottom
  const int pixelSize = static_cast<int>(std::lround(s.fontSize * pixelsPerUnit));
  // A rectangle too narrow for a letter leaves the text on its lines.
  const int width = static_cast<int>((s.max.x - s.min.x) * pixelsPerUnit);
  const int wrapPixels = s.wrap && width >= pixelSize ? width : 0;
  const TextTexture* t = texts_.get(s.text, pixelSize, wrapPixels, column);
  if (!t) return;
  // Back from pixels to canvas units: at 2 pixels per unit, a texture 200 pixels wide covers 100
  // units.
  float w = static_cast<float>(t->width) / pixelsPerUnit, h = static_cast<float>(t->height) / pixelsPerUnit;
  float x0 = column == 0 ? s.min.x : column == 1 ? (s.min.x + s.max.x - w) * 0.5f : s.max.x - w;
  // y grows upward, so text at the top starts its own height below the rectangle's upper edge.
  float y0 = row == 0 ? s.max.y - h : row == 1 ? (s.min.y + s.max.y - h) * 0.5f : s.min.y;
  glEnable(GL_TEXTURE_2D);
  glBindTexture(GL_TEXTURE_2D, t->id);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  color(s.color);
  glBegin(GL_QUADS);
  // The texture's first row is the top of the text, so the second coordinate runs from 1 at the
  // bottom to 0 at the top.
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
  // With the default alignment of 4, an image 101 pixels wide would have its 303-byte rows padded
  // to 304 and overrun the buffer.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
  const size_t row = static_cast<size_t>(width) * 3;
  // GL returns the bottom row first, so the rows are copied in reverse: at a height of 3, image
  // row 0 comes from row 2.
  for (int y = 0; y < height; ++y)
    std::copy_n(bottomUp.begin() + static_cast<long>(row * static_cast<size_t>(height - 1 - y)), row,
                img.pixels.begin() + static_cast<long>(row * static_cast<size_t>(y)));
  return img;
}

}  // namespace pd::window
