/*
 * Owns the SDL window and its OpenGL ES context, and turns SDL's events into RawEvents. Open makes
 * a visible window, RequireContext a hidden one for drawing without a display; both go through
 * Create and share `state`. The game keeps the aspect it had at opening: each change of size fits
 * a viewport into the window, and pointer positions are measured from that viewport's corner.
 * Calls that need a visible window do nothing, or use remembered values, until Open has succeeded.
 */
#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "engine/platform/raw_events.h"
#include "engine/platform/screen.h"

namespace engine {
namespace {

constexpr int kSmallestScale = 4;  // The window shrinks to a quarter of its first size.

struct State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // Set by Open alone. A window made by RequireContext has a context but counts as not shown.
    bool shown = false;
    float aspect = 1;
    Rect viewport;
    int verticalSync = 0;
    std::string clipboard;
} state;

[[noreturn]] void Fail(const std::string& what) {
    // The message is built before Close, whose SDL calls could replace the error text.
    std::string message = "cannot " + what + ": " + SDL_GetError();
    Window::Close();
    throw std::runtime_error(message);
}

void Create(const char* title, int width, int height, Uint32 flags) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("start the video system");
    // SDL uses these attributes when it creates the window and context, so they must be set before
    // either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    state.window = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                    flags | SDL_WINDOW_OPENGL);
    if (!state.window) Fail("open a window");
    state.context = SDL_GL_CreateContext(state.window);
    if (!state.context) Fail("start OpenGL ES 3");
    // Applies to the context just made, which is current now. It carries over a setting chosen
    // before there was a window.
    SDL_GL_SetSwapInterval(state.verticalSync);
}

Vec2 DrawableSize() {
    int width = 0, height = 0;
    // In pixels, which on a high-density display outnumber the units of SDL_GetWindowSize.
    SDL_GL_GetDrawableSize(state.window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void FitScreen() {
    state.viewport = Window::Fit(DrawableSize(), state.aspect);
    // The screen takes the viewport's size, not the window's, so the bars beside the picture are
    // no part of it.
    Screen::Resize(static_cast<int>(state.viewport.width), static_cast<int>(state.viewport.height));
}

/// `x` and `y` count from the window's upper left corner, in units that may be larger than a pixel.
Vec2 ToScreen(int x, int y) {
    int width = 0, height = 0;
    SDL_GetWindowSize(state.window, &width, &height);
    const float pixelsPerUnit = DrawableSize().x / static_cast<float>(std::max(width, 1));
    // In a window of 1136 by 640 units with 2272 by 1280 pixels and no bars, (100, 40) becomes
    // (200, 1200). A point on the left or lower bar comes out negative.
    return Vec2{static_cast<float>(x), static_cast<float>(height - y)} * pixelsPerUnit - state.viewport.Min();
}

std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_SPACE: return Key::Space;
        case SDLK_a: return Key::A;
        case SDLK_c: return Key::C;
        case SDLK_v: return Key::V;
        case SDLK_x: return Key::X;
        // PostKey drops these. Characters arrive as SDL_TEXTINPUT instead.
        default: return std::nullopt;
    }
}

void PostButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const auto phase = event.state == SDL_PRESSED ? RawPointer::Phase::Down : RawPointer::Phase::Up;
    // `finger` keeps its default of 0, so the mouse acts as the first finger.
    RawEvents::Post(RawPointer{phase, ToScreen(event.x, event.y)});
}

void PostWheel(const SDL_MouseWheelEvent& event) {
    // The precise amounts keep the fractions of a notch that touchpads and smooth wheels send.
    RawEvents::Post(RawWheel{ToScreen(event.mouseX, event.mouseY), {event.preciseX, event.preciseY}});
}

void PostKey(const SDL_KeyboardEvent& event) {
    const std::optional<Key> key = ToKey(event.keysym.sym);
    if (!key) return;
    RawEvents::Post(RawKey{.key = *key,
                           .down = event.state == SDL_PRESSED,
                           .repeat = event.repeat != 0,
                           .control = (event.keysym.mod & KMOD_CTRL) != 0,
                           .shift = (event.keysym.mod & KMOD_SHIFT) != 0});
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        // Sent for changes by the player and by the program alike, so this one case is enough.
        case SDL_WINDOWEVENT_SIZE_CHANGED: FitScreen(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: RawEvents::Post(RawFocus{true}); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: RawEvents::Post(RawFocus{false}); break;
        default: break;
    }
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            RawEvents::Post(RawPointer{RawPointer::Phase::Move, ToScreen(event.motion.x, event.motion.y)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: PostButton(event.button); break;
        case SDL_MOUSEWHEEL: PostWheel(event.wheel); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: PostKey(event.key); break;
        case SDL_TEXTINPUT: RawEvents::Post(RawText{event.text.text}); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
        // Nothing closes here; whoever reads the event decides.
        case SDL_QUIT: RawEvents::Post(RawQuit{}); break;
        default: break;
    }
}

}  // namespace

void Window::Open(const std::string& title) {
    if (!HasDisplay()) throw std::runtime_error("cannot open a window: there is no display");
    // These come before Create, which starts the video system. The first lets the click that
    // focuses the window count as a click too; the second leaves the screen saver on until
    // SetKeepAwake turns it off.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    Create(title.c_str(), Screen::Width(), Screen::Height(), SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(state.window, Screen::Width() / kSmallestScale, Screen::Height() / kSmallestScale);
    // SDL may start with text input on; here it waits for SetTextInput.
    SDL_StopTextInput();
    state.shown = true;
    // Taken before FitScreen, which resizes Screen. The design size gives 1136 / 640 = 1.775.
    state.aspect = Screen::Size().x / Screen::Size().y;
    FitScreen();
}

void Window::Close() {
    // The context goes before its window. Each part is checked, because Fail calls this when
    // Create is only partly done.
    if (state.context) SDL_GL_DeleteContext(state.context);
    if (state.window) SDL_DestroyWindow(state.window);
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // Also forgets the vertical sync setting and the remembered clipboard.
    state = {};
}

bool Window::IsShown() { return state.shown; }

bool Window::HasDisplay() {
    return std::ranges::any_of(std::array{"DISPLAY", "WAYLAND_DISPLAY"}, [](const char* variable) {
        const char* value = SDL_getenv(variable);
        // A variable that is set but empty counts as no display.
        return value && *value;
    });
}

void Window::RequireContext() {
    if (state.context) return;
    // Override priority makes this win over a driver named in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event that they post.
    Create("", 1, 1, SDL_WINDOW_HIDDEN);
}

Rect Window::Viewport() { return state.viewport; }

Rect Window::Fit(Vec2 room, float aspect) {
    // Room of 1920 by 1080 at aspect 1.775 gives a width of 1917 and the full height. The 3 spare
    // pixels are halved and rounded down, so the picture starts at x = 1, on a whole pixel.
    const float width = std::min(room.x, std::round(room.y * aspect));
    const float height = std::min(room.y, std::round(room.x / aspect));
    return {std::floor((room.x - width) / 2), std::floor((room.y - height) / 2), width, height};
}

void Window::Present() {
    if (state.shown) SDL_GL_SwapWindow(state.window);
}

void Window::PumpEvents() {
    if (!state.shown) return;
    // Empties SDL's queue, so events don't lag behind by a frame or more.
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void Window::SetTextInput(bool on) {
    if (state.shown) on ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Window::SetVerticalSync(int refreshes) {
    // Remembered even without a window, for Create to apply.
    state.verticalSync = refreshes;
    if (state.shown) SDL_GL_SetSwapInterval(refreshes);
}

int Window::VerticalSync() { return state.verticalSync; }

void Window::SetKeepAwake(bool keepAwake) {
    if (state.shown) keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

std::string Window::Clipboard() {
    if (!state.shown) return state.clipboard;
    // SDL hands over the text's memory, which must go back through SDL_free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Window::SetClipboard(const std::string& text) {
    // Kept here too, so that copy and paste work within the program when no window is shown.
    state.clipboard = text;
    if (state.shown) SDL_SetClipboardText(text.c_str());
}

}  // namespace engine

// What the sanitizers ask for by these names. Mesa's drivers lose a few bytes, and synchronise their threads in ways
// that cannot be seen from outside. The address sanitizer of this toolchain misreads the dynamic thread-local blocks of
// the current C library, which crashes the leak check at exit whenever a driver's thread holds one: it leaves them be.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\n"; }
// The web library is a shared object built without the thread sanitizer: its own locking cannot be seen, so what it
// calls from its worker threads would be reported as races.
extern "C" const char* __tsan_default_suppressions() {
    return "race:_dri.so\nmutex:_dri.so\ncalled_from_lib:libcpp-httplib.so\nrace:libcpp-httplib.so\n";
}
