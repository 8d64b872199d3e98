/*
 * Opens an SDL window with an OpenGL context and ties it to one engine: events go in as key, mouse
 * and pointer input, and frames come out through the painter. open() builds everything in a local
 * Sdl and moves it into sdl_ only on success, so a null sdl_ means the window is not open. A
 * caller pumps events, runs frame() and then calls present() to show the result. Window size and
 * drawable size are kept apart, because they can differ on high-density displays.
 */
#include "platform/window/game_window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <set>

#include "platform/diag/log.h"
#include "platform/input/input_system.h"
#include "platform/render/render_module.h"
#include "platform/ui/canvas.h"
#include "platform/window/gl_painter.h"
#include "platform/window/key_map.h"
#include "platform/window/pointer_router.h"
#include "platform/window/scene_view.h"
#include "platform/window/ui_draw_list.h"
#include "platform/window/ui_walk.h"
#include "platform/window/video_driver.h"

namespace pd::window {

// Owns the SDL and GL objects. The destructor also has to cope with a half-built instance, so it
// tests the context, the window and the text library before releasing them.
struct GameWindow::Sdl {
  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  bool ttf = false;
  std::unique_ptr<GlPainter> painter;
  std::unique_ptr<PointerRouter> router;
  SceneCollector scene;
  std::set<KeyCode> held;
  int mouseButtons = 0;  // the input layer's bits: left 1, right 2, middle 4
  int drawableW = 0, drawableH = 0;

  ~Sdl() {
    painter.reset();  // its textures and lists need the context
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    if (ttf) TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL as a whole shuts down only when no subsystem is left in use, so another user of SDL in
    // the process keeps its own.
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }
};

namespace {
int inputBit(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 1;
    case SDL_BUTTON_RIGHT: return 2;
    case SDL_BUTTON_MIDDLE: return 4;
    // Other buttons have no bit; 0 leaves the mask unchanged whether it is set or cleared.
    default: return 0;
  }
}
}  // namespace

GameWindow::GameWindow(Engine& engine, WindowOptions options) : engine_(engine), options_(std::move(options)) {}
GameWindow::~GameWindow() = default;

bool GameWindow::open() {
  if (sdl_) return true;
  // Touches are routed as touches; neither is echoed as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    log::warning("window", std::string("no display: ") + SDL_GetError());
    return false;
  }
  // Created only after the video subsystem has started, because its destructor shuts that down.
  // The early returns below rely on this for their cleanup.
  auto sdl = std::make_unique<Sdl>();
  if (!onVisibleDisplay()) {
    log::warning("window", std::string("no display: SDL found only its '") + SDL_GetCurrentVideoDriver() + "' driver");
    return false;
  }
  // These attributes affect only windows and contexts created afterwards. The painter's display
  // lists and immediate-mode calls need the compatibility profile.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  sdl->window = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                                 options_.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (sdl->window) sdl->context = SDL_GL_CreateContext(sdl->window);
  if (!sdl->context) {
    log::warning("window", std::string("cannot open an OpenGL window: ") + SDL_GetError());
    return false;
  }
  // The painter's constructor compiles lists and uploads textures, so the context must be current
  // before it runs.
  SDL_GL_MakeCurrent(sdl->window, sdl->context);
  SDL_GL_SetSwapInterval(options_.vsync ? 1 : 0);
  sdl->ttf = TTF_Init() == 0;
  if (!sdl->ttf) log::warning("window", std::string("no text rendering: ") + TTF_GetError());
  sdl->painter = std::make_unique<GlPainter>(sdl->ttf ? options_.fontPath : std::string());
  sdl->router = std::make_unique<PointerRouter>(engine_, Vec2(options_.width, options_.height));
  sdl_ = std::move(sdl);
  // Reads sdl_, so it must follow the move. It also replaces the window size given to the router
  // above with the drawable size.
  resized();
  return true;
}

// The engine and the router both get drawable pixels, the same space into which handle() converts
// pointer positions.
void GameWindow::resized() {
  SDL_GetWindowSize(sdl_->window, &width_, &height_);
  SDL_GL_GetDrawableSize(sdl_->window, &sdl_->drawableW, &sdl_->drawableH);
  engine_.module<RenderModule>().setScreenSize(sdl_->drawableW, sdl_->drawableH);
  sdl_->router->setScreenSize(Vec2(sdl_->drawableW, sdl_->drawableH));
}

// A close request does not end the loop: events queued behind it are still delivered. The window
// stays open until its owner acts on the false result.
bool GameWindow::pumpEvents() {
  if (!sdl_) return false;
  engine_.setCurrent();  // UI callbacks run as game code of this engine
  SDL_Event e;
  bool open = true;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) open = false;
    handle(&e);
  }
  return open;
}

void GameWindow::handle(const void* event) {
  const SDL_Event& e = *static_cast<const SDL_Event*>(event);
  InputSystem& input = engine_.module<InputSystem>();
  // Window pixels (y down) to drawable pixels (y up).
  auto screen = [&](float x, float y) {
    // In an 800x600 window with a 1600x1200 drawable, the point (100, 50) becomes (200, 1100). A
    // zero window size falls back to a scale of 1 instead of dividing by zero.
    float sx = width_ > 0 ? static_cast<float>(sdl_->drawableW) / static_cast<float>(width_) : 1;
    float sy = height_ > 0 ? static_cast<float>(sdl_->drawableH) / static_cast<float>(height_) : 1;
    return Vec2(x * sx, static_cast<float>(sdl_->drawableH) - y * sy);
  };
  // SDL reports fingers as fractions of the window, so they scale straight to the drawable size.
  auto finger = [&](const SDL_TouchFingerEvent& f) {
    return Vec2(f.x * static_cast<float>(sdl_->drawableW), (1 - f.y) * static_cast<float>(sdl_->drawableH));
  };
  // SDL's finger id has 64 bits; keeping the low 30 makes it a non-negative int.
  auto fingerId = [](const SDL_TouchFingerEvent& f) { return static_cast<int>(f.fingerId & 0x3fffffff); };
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      KeyCode k = keyFromSdl(e.key.keysym.sym);
      // Auto-repeat is dropped, so a key held down counts as a single press.
      if (k == KeyCode::None || e.key.repeat) break;
      if (e.type == SDL_KEYDOWN) {
        input.press(k);
        sdl_->held.insert(k);
      } else {
        input.release(k);
        sdl_->held.erase(k);
      }
      break;
    }
    case SDL_MOUSEMOTION: {
      Vec2 p = screen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      input.mouse(p, sdl_->mouseButtons);
      sdl_->router->move(PointerRouter::kMouse, p);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      Vec2 p = screen(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      int bit = inputBit(e.button.button);
      bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // The mask changes before it is passed on, so the input layer sees this button's new state.
      // Motion events reuse the same mask.
      sdl_->mouseButtons = down ? sdl_->mouseButtons | bit : sdl_->mouseButtons & ~bit;
      input.mouse(p, sdl_->mouseButtons);
      // Only the left button works as a UI pointer; the others stop at the input layer.
      if (e.button.button != SDL_BUTTON_LEFT) break;
      if (down) sdl_->router->down(PointerRouter::kMouse, p);
      else sdl_->router->up(PointerRouter::kMouse, p);
      break;
    }
    case SDL_FINGERDOWN:
      sdl_->router->down(fingerId(e.tfinger), finger(e.tfinger));
      break;
    case SDL_FINGERMOTION:
      sdl_->router->move(fingerId(e.tfinger), finger(e.tfinger));
      break;
    case SDL_FINGERUP:
      sdl_->router->up(fingerId(e.tfinger), finger(e.tfinger));
      break;
    case SDL_WINDOWEVENT:
      // SIZE_CHANGED also arrives when the size is changed by a call and not by the user.
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized();
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Keys let go while another window has the focus never report it.
        for (KeyCode k : sdl_->held) input.release(k);
        sdl_->held.clear();
      }
      break;
    default:
      break;
  }
}

void GameWindow::matchCanvases() {
  if (!sdl_) return;
  Vec2 screen(static_cast<float>(sdl_->drawableW), static_cast<float>(sdl_->drawableH));
  for (Canvas* c : engine_.findObjectsOfType<Canvas>())
    if (isScreenCanvas(*c)) c->matchScreen(screen);
}

void GameWindow::frame(float dt) {
  // Canvases are matched before the engine runs, so game code in this frame sees them at the
  // current screen size.
  matchCanvases();
  engine_.frame(dt);
  draw();
}

void GameWindow::draw() {
  if (!sdl_) return;
  // GL calls go to whichever context is current, so this window's own is selected again for each
  // draw.
  SDL_GL_MakeCurrent(sdl_->window, sdl_->context);
  float aspect = sdl_->drawableH > 0 ? static_cast<float>(sdl_->drawableW) / static_cast<float>(sdl_->drawableH) : 1;
  engine_.setCurrent();
  matchCanvases();  // a scene loaded at the end of the frame brings new ones
  sdl_->painter->draw(sdl_->scene.collect(engine_, aspect), collectUi(engine_), sdl_->drawableW, sdl_->drawableH);
}

void GameWindow::present() {
  if (sdl_) SDL_GL_SwapWindow(sdl_->window);
}

size_t GameWindow::particleCount() const { return sdl_ ? sdl_->scene.particleCount() : 0; }

// Reads the back buffer, so call it after draw() and before present(): a swap leaves that buffer's
// contents undefined.
RgbImage GameWindow::capture() const {
  if (!sdl_) return {};
  return sdl_->painter->readPixels(sdl_->drawableW, sdl_->drawableH);
}

bool GameWindow::saveScreenshot(const std::string& path) const {
  if (!sdl_) {
    log::error("window", "no window to take a screenshot of");
    return false;
  }
  return writePng(path, capture());
}

void GameWindow::postKey(KeyCode key, bool down) {
  // Zeroing also leaves `repeat` at 0; handle() would ignore the key otherwise.
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = sdlFromKey(key);
  e.key.windowID = sdl_ ? SDL_GetWindowID(sdl_->window) : 0;
  SDL_PushEvent(&e);
}

void GameWindow::postMouse(float x, float y, bool leftDown) {
  // Turns y up into SDL's y down: in a window 600 high, y = 50 becomes 550.
  int wx = static_cast<int>(x), wy = height_ - static_cast<int>(y);
  SDL_Event move{};
  move.type = SDL_MOUSEMOTION;
  move.motion.x = wx;
  move.motion.y = wy;
  SDL_PushEvent(&move);
  // Compares with the mask as last updated by handle(), so a button event is posted only on a
  // change. Pump events between a press and its release, or the release still sees the old state
  // and is not posted.
  bool wasDown = sdl_ && (sdl_->mouseButtons & 1);
  if (leftDown == wasDown) return;
  SDL_Event button{};
  button.type = leftDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
  button.button.button = SDL_BUTTON_LEFT;
  button.button.state = leftDown ? SDL_PRESSED : SDL_RELEASED;
  button.button.x = wx;
  button.button.y = wy;
  SDL_PushEvent(&button);
}

}  // namespace pd::window
