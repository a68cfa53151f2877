/*
 * Renders cameras in the engine's Render phase by clearing, notifying and calling hooks instead of
 * using a graphics device. RenderAllCameras and CaptureScreen both end in RenderInto, which clears
 * the viewport, tells the visible objects, runs the draw hooks and then applies image effects to a
 * camera's own target. Callbacks may destroy or disable things, so the loops over hooks, listeners
 * and effects work on copies and check each entry again before using it. Textures made here go
 * through OwnObject, which hands them to the engine's registry, and effect buffers are reused from
 * a pool.
 */
#include "runtime/engine/render/HeadlessRenderer.h"

#include "runtime/engine/app/Screen.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/Engine.h"
#include "runtime/engine/render/Camera.h"
#include "runtime/engine/render/Graphics.h"
#include "runtime/engine/render/IImageEffect.h"
#include "runtime/engine/render/IWillRenderObject.h"
#include "runtime/engine/render/Renderer.h"
#include "runtime/engine/core/GameObject.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

HeadlessRenderer::HeadlessRenderer() : engine_(Engine::Current()) {
    if (engine_ != nullptr) {
        phaseHook_ = engine_->AddPhaseHook(Engine::Phase::Render, [this] { RenderAllCameras(); });
    }
}

HeadlessRenderer::~HeadlessRenderer() {
    if (engine_ == nullptr) {
        return;
    }
    // The hook captures this, so it must be gone before the renderer is.
    engine_->RemovePhaseHook(phaseHook_);
    ObjectRegistry& registry = engine_->registry();
    for (ObjectHandle h : owned_) {
        // Handles of assets destroyed earlier no longer resolve and are skipped, so nothing is
        // freed twice.
        if (registry.Resolve(h) != nullptr) {
            registry.Free(h);
        }
    }
}

HeadlessRenderer& HeadlessRenderer::Get() {
    Engine* engine = Engine::Current();
    if (engine == nullptr) {
        throw std::logic_error("HeadlessRenderer: cameras, textures and materials need an Engine; create the "
                               "engine before them");
    }
    return engine->Service<HeadlessRenderer>();
}

HeadlessRenderer* HeadlessRenderer::Find() {
    Engine* engine = Engine::Current();
    return engine != nullptr ? engine->FindService<HeadlessRenderer>() : nullptr;
}

// Ids only grow and are not reused, so a stale id cannot remove somebody else's hook.
int HeadlessRenderer::AddDrawHook(DrawHook hook) {
    const int id = nextHookId_++;
    hooks_.push_back({id, std::move(hook)});
    return id;
}

void HeadlessRenderer::RemoveDrawHook(int id) {
    std::erase_if(hooks_, [id](const HookEntry& h) { return h.id == id; });
}

void HeadlessRenderer::RenderCamera(Camera& camera) {
    RenderInto(camera, camera.targetTexture());
}

RenderTexture* HeadlessRenderer::CaptureScreen() {
    // A screen of zero size still gives a 1x1 buffer.
    const int w = std::max(1, Screen::width()), h = std::max(1, Screen::height());
    RenderTexture* screen = screen_.get();
    // The buffer is kept between captures and replaced only when the screen size changes, which
    // ends the life of the pointer returned earlier.
    if (screen == nullptr || screen->width() != w || screen->height() != h) {
        if (screen != nullptr) {
            Object::DestroyImmediate(screen);
        }
        screen = Own(std::make_unique<RenderTexture>(w, h, 24));
        screen->set_name("Screen");
        screen_ = screen;
    }
    screen->Fill(Color::black());
    for (Camera* camera : Camera::allCameras()) {
        if (camera->targetTexture() == nullptr) {
            // This is a full render: hooks and listeners run again and camerasRendered_ goes up,
            // in addition to the frame's own pass.
            RenderInto(*camera, screen);
        }
    }
    return screen;
}

void HeadlessRenderer::RenderInto(Camera& camera, RenderTexture* target) {
    if (target != nullptr && (camera.clearFlags() == CameraClearFlags::Skybox ||
                              camera.clearFlags() == CameraClearFlags::SolidColor)) {
        const Rect r = camera.pixelRect();
        // Edges are rounded rather than sizes, so viewports that share an edge neither overlap nor
        // leave a gap. Split at 50.5 on a 101 wide target, the left one covers 0 to 51 and the
        // right one 51 to 101.
        const int x0 = static_cast<int>(r.xMin() + 0.5f), y0 = static_cast<int>(r.yMin() + 0.5f);
        const int x1 = static_cast<int>(r.xMax() + 0.5f), y1 = static_cast<int>(r.yMax() + 0.5f);
        target->Fill(RectInt(x0, y0, x1 - x0, y1 - y0), camera.backgroundColor());
    }
    ++camerasRendered_;
    NotifyWillRender(camera);
    // Hooks may add or remove hooks while running. The copy keeps the iteration and the running
    // function valid; a hook added now first runs with the next render.
    const std::vector<HookEntry> snapshot = hooks_;
    for (const HookEntry& hook : snapshot) {
        // A hook removed by an earlier one in this same pass must not be called any more.
        const bool stillThere =
            std::any_of(hooks_.begin(), hooks_.end(), [&](const HookEntry& h) { return h.id == hook.id; });
        if (!stillThere) {
            continue;
        }
        try {
            hook.fn(camera, target);
        } catch (const std::exception& e) {
            Debug::LogException(e, &camera);
        }
    }
    // Screen captures pass a buffer that is not the camera's targetTexture, so they get no image
    // effects.
    if (target != nullptr && target == camera.targetTexture()) {
        ApplyImageEffects(camera, *target);
    }
}

Camera* HeadlessRenderer::currentCamera() {
    HeadlessRenderer* renderer = Find();
    return renderer != nullptr ? renderer->current_.get() : nullptr;
}

// Works in two passes: first collect the listeners on visible objects, then call them. A callback
// can therefore create or destroy renderers without disturbing the walk over renderers_.
void HeadlessRenderer::NotifyWillRender(Camera& camera) {
    std::vector<Ref<Component>> listeners;
    std::size_t gone = 0;
    for (const Ref<Renderer>& ref : renderers_) {
        Renderer* renderer = ref.get();
        GameObject* go = renderer != nullptr ? renderer->gameObject() : nullptr;
        if (go == nullptr) {
            ++gone;
            continue;
        }
        // The culling mask holds one bit per layer: an object on layer 3 is seen only if bit value
        // 8 is set.
        if (!renderer->enabled() || !go->activeInHierarchy() || renderer->IsDestroyPending() ||
            (camera.cullingMask() & (1 << go->layer())) == 0) {
            continue;
        }
        for (IWillRenderObject* listener : go->GetComponents<IWillRenderObject>()) {
            if (go->scene().isLoaded()) {
                listeners.emplace_back(dynamic_cast<Component*>(listener));
            }
        }
    }
    // Sweeping waits until more than half the entries are gone, for example 6 of 10, so the cost
    // is not paid on every render.
    if (gone > renderers_.size() / 2) {
        std::erase_if(renderers_, [](const Ref<Renderer>& r) { return !r.IsAlive(); });
    }
    if (listeners.empty()) {
        return;
    }
    // Nested renders (a reflection camera inside a mirror's call) restore the outer camera.
    const Ref<Camera> outer = current_;
    current_ = &camera;
    for (const Ref<Component>& ref : listeners) {
        Component* c = ref.get();
        auto* listener = dynamic_cast<IWillRenderObject*>(c);
        auto* behaviour = dynamic_cast<Behaviour*>(c);
        // An earlier callback may have destroyed or disabled this listener. Components that are
        // not Behaviours have no enabled state to check here and are called regardless.
        if (listener == nullptr || (behaviour != nullptr && !behaviour->isActiveAndEnabled())) {
            continue;
        }
        try {
            listener->OnWillRenderObject();
        } catch (const std::exception& e) {
            Debug::LogException(e, c);
        }
    }
    current_ = outer;
}

// Effects run as a chain over one target: each gets a copy of the current pixels as its source and
// writes back into the target, so the next effect sees its result.
void HeadlessRenderer::ApplyImageEffects(Camera& camera, RenderTexture& target) {
    std::vector<Ref<Component>> effects;
    for (IImageEffect* effect : camera.GetComponents<IImageEffect>()) {
        effects.emplace_back(dynamic_cast<Component*>(effect));
    }
    for (const Ref<Component>& ref : effects) {
        Component* c = ref.get();
        auto* effect = dynamic_cast<IImageEffect*>(c);
        if (effect == nullptr || !c->IsEnabledSelf()) {
            continue;
        }
        RenderTexture* source = AcquireTemporary(target.width(), target.height(), target.depth(),
                                                 target.format(), target.readWrite(), target.antiAliasing());
        Graphics::Blit(&target, source);
        try {
            effect->OnRenderImage(source, &target);
        } catch (const std::exception& e) {
            Debug::LogException(e, c);
        }
        // Reached after a caught exception too, so a failing effect does not keep its buffer
        // marked as in use.
        ReleaseTemporary(source);
    }
}

void HeadlessRenderer::RenderAllCameras() {
    // Held as Refs because rendering one camera can destroy or disable another that is still
    // waiting its turn.
    std::vector<Ref<Camera>> order;
    for (Camera* c : Camera::allCameras()) {
        order.emplace_back(c);
    }
    for (const Ref<Camera>& c : order) {
        if (Camera* camera = c.get(); camera != nullptr && camera->isActiveAndEnabled()) {
            RenderCamera(*camera);
        }
    }
}

// Adding a listed camera again changes nothing and keeps its place in the order.
void HeadlessRenderer::AddCamera(Camera* camera) {
    if (camera == nullptr || std::find(cameras_.begin(), cameras_.end(), camera) != cameras_.end()) {
        return;
    }
    std::erase_if(cameras_, [](const Ref<Camera>& c) { return !c.IsAlive(); });
    cameras_.emplace_back(camera);
}

// Unlike AddCamera this does not look for duplicates, so a renderer added twice is listed twice.
void HeadlessRenderer::AddRenderer(Renderer* renderer) {
    if (renderer == nullptr) {
        return;
    }
    // Forget renderers freed meanwhile so the list stays as long as the live ones.
    if (renderers_.size() >= 64 && renderers_.size() == renderers_.capacity()) {
        std::erase_if(renderers_, [](const Ref<Renderer>& r) { return !r.IsAlive(); });
    }
    renderers_.emplace_back(renderer);
}

void HeadlessRenderer::RemoveCamera(Camera* camera) {
    std::erase_if(cameras_, [camera](const Ref<Camera>& c) { return !c.IsAlive() || c.get() == camera; });
}

std::vector<Camera*> HeadlessRenderer::cameras() const {
    std::vector<Camera*> out;
    for (const Ref<Camera>& c : cameras_) {
        // A camera waiting to be destroyed is still alive but is already left out.
        if (Camera* camera = c.get(); camera != nullptr && !camera->IsDestroyPending()) {
            out.push_back(camera);
        }
    }
    return out;
}

// The registry takes ownership; owned_ keeps only handles, through which the destructor finds what
// is left to free.
Object* HeadlessRenderer::OwnObject(std::unique_ptr<Object> asset) {
    if (engine_ == nullptr) {
        throw std::logic_error("HeadlessRenderer: an asset was made without an engine");
    }
    ObjectRegistry& registry = engine_->registry();
    // Forget assets destroyed meanwhile so the list stays as long as the live ones.
    if (owned_.size() >= 64 && owned_.size() == owned_.capacity()) {
        std::erase_if(owned_, [&](ObjectHandle h) { return registry.Resolve(h) == nullptr; });
    }
    Object* object = registry.Add(std::move(asset));
    owned_.push_back(object->handle());
    return object;
}

// A pooled texture is reused only if all six properties match. It is not cleared, so the caller
// must overwrite whatever pixels the last user left.
RenderTexture* HeadlessRenderer::AcquireTemporary(int width, int height, int depth,
                                                  RenderTextureFormat format,
                                                  RenderTextureReadWrite readWrite, int antiAliasing) {
    for (Pooled& p : pool_) {
        RenderTexture* t = p.texture.get();
        if (!p.inUse && t != nullptr && t->width() == width && t->height() == height && t->depth() == depth &&
            t->format() == format && t->readWrite() == readWrite && t->antiAliasing() == antiAliasing) {
            p.inUse = true;
            return t;
        }
    }
    // Dead entries go first, so the number in the name follows the live pool: with two left, the
    // new one is "TempBuffer 3" plus its size.
    std::erase_if(pool_, [](const Pooled& p) { return !p.texture.IsAlive(); });
    RenderTexture* t = Own(std::make_unique<RenderTexture>(width, height, depth, format));
    t->set_readWrite(readWrite);
    t->set_antiAliasing(antiAliasing);
    t->set_name("TempBuffer " + std::to_string(pool_.size() + 1) + " " + std::to_string(width) + "x" +
                std::to_string(height));
    pool_.push_back({Ref<RenderTexture>(t), true});
    return t;
}

// Releasing only marks the entry as free; the texture stays alive in the pool for the next
// matching request.
void HeadlessRenderer::ReleaseTemporary(RenderTexture* texture) {
    for (Pooled& p : pool_) {
        if (p.texture.get() == texture) {
            p.inUse = false;
            return;
        }
    }
    Debug::LogError("RenderTexture.ReleaseTemporary: '" + texture->name() +
                        "' did not come from GetTemporary; destroy it with Object::Destroy instead",
                    texture);
}

// A texture destroyed while handed out no longer counts, even though its entry is still marked as
// in use.
int HeadlessRenderer::temporariesInUse() const {
    return static_cast<int>(std::count_if(pool_.begin(), pool_.end(),
                                          [](const Pooled& p) { return p.inUse && p.texture.IsAlive(); }));
}

} // namespace engine
