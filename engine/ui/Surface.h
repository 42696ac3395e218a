#pragma once
// Surface: what a window backend drives each frame.
//
// A backend tells the surface the size of its drawable area in pixels, hands
// over input converted to those pixels, then asks for the frame's draw list
// and the textures it names. The surface owns everything else (layout, hit
// testing, scrolling, animation); a backend never looks inside the toolkit.
//
// Frame order for a backend:
//   surface->SetViewport(w, h);             // whenever the size changes (and once at start)
//   surface->OnPointer(...)/OnWheel/...     // for every input event of the frame
//   surface->Update(deltaSeconds);          // advance animations, scrolling (see Update)
//   const DrawList& list = surface->BuildDrawList();
//   const TextureStore& store = surface->Textures();  // upload textures whose version changed
//
// The draw list and the texture store stay valid until the next call to
// BuildDrawList or Update on the same surface.
#include "engine/ui/DrawList.h"
#include "engine/ui/InputEvent.h"
#include "engine/ui/TextureStore.h"

namespace engine::ui {

class Surface {
public:
    virtual ~Surface() = default;

    // Size of the drawable area in pixels; the root container lays itself out to fit it.
    virtual void SetViewport(int widthPx, int heightPx) = 0;

    // Input in surface pixels (origin top-left, y down). Each returns true when the
    // toolkit used the event (a component took the touch, a list scrolled, an input
    // took the key), so a backend can leave unused keys to the game.
    virtual bool OnPointer(const PointerEvent& event) = 0;
    virtual bool OnWheel(const WheelEvent& event) = 0;
    virtual bool OnKey(const KeyEvent& event) = 0;
    virtual bool OnText(const TextEvent& event) = 0;

    // Advances animations, inertia and timers of the toolkit by `deltaSeconds`. A surface
    // that the game advances with its own frames (the UI manager's root does, so headless
    // and windowed runs animate alike) ignores this call; a backend may call it regardless.
    virtual void Update(float deltaSeconds) = 0;

    // The frame as draw commands, in the pixels of the last SetViewport.
    virtual const DrawList& BuildDrawList() = 0;
    virtual const TextureStore& Textures() const = 0;

    // True while a text input has the focus (a backend may then start its text input mode).
    virtual bool WantsTextInput() const = 0;
};

// The surface a window shows; null when none exists. Set by whoever owns the
// UI root (the UI manager) and read by the window backend each frame. Main thread only.
void SetActiveSurface(Surface* surface);
Surface* ActiveSurface();

}  // namespace engine::ui
