#pragma once
// HeadlessRenderer: the engine's stand-in for a graphics device, one per engine
// (Engine::Service<HeadlessRenderer>()). In the Render phase of every frame it renders the enabled
// cameras by depth: a camera's target (its viewport part) is filled with its clear colour, then the
// registered draw hooks paint, so captures and tests get deterministic pixels. A camera without a
// target texture renders to the screen, which keeps no pixels from frame to frame: only the hooks
// run. When something reads the screen (Texture2D::ReadPixels with no active render texture),
// CaptureScreen renders the screen cameras once more into a screen-sized buffer. A camera with a
// target then runs the image effects of its object (IImageEffect). UI canvases are not rasterised.
//
// It also keeps what the graphics layer owns per engine: the list of enabled cameras, the renderers
// (whose objects a camera's render tells it is about to draw them), the active
// render texture, the pool of temporary render textures, and the assets made in code (textures,
// sprites, materials), which it frees at shutdown unless they were destroyed before.

#include "runtime/engine/core/Ref.h"
#include "runtime/engine/render/RenderTexture.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Camera;
class Engine;
class Renderer;

class HeadlessRenderer {
public:
    // Paints into the camera's target after the clear (null target: the screen).
    using DrawHook = std::function<void(Camera& camera, RenderTexture* target)>;

    HeadlessRenderer();
    ~HeadlessRenderer();
    HeadlessRenderer(const HeadlessRenderer&) = delete;
    HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

    // The current engine's renderer; throws std::logic_error when no engine exists.
    static HeadlessRenderer& Get();
    // The current engine's renderer if it was created, else null.
    static HeadlessRenderer* Find();

    // Hooks run in the order they were added; the id is never 0. Removing inside a hook is safe.
    int AddDrawHook(DrawHook hook);
    void RemoveDrawHook(int id);

    // Clear and hooks for one camera (Camera::Render comes here).
    void RenderCamera(Camera& camera);
    // The screen as the enabled cameras without a target draw it now (black where none draws), in
    // a buffer of the Screen's size that the renderer owns; valid until the next capture.
    RenderTexture* CaptureScreen();
    // Every enabled camera, by depth (the Render phase).
    void RenderAllCameras();
    int camerasRendered() const { return camerasRendered_; }
    // The camera whose render is telling objects that it is about to draw them (see
    // IWillRenderObject.h); null outside that.
    static Camera* currentCamera();

    // --- Cameras (Camera maintains this list from OnEnable / OnDisable) ---
    void AddCamera(Camera* camera);
    void RemoveCamera(Camera* camera);
    // Live enabled cameras in the order they were enabled.
    std::vector<Camera*> cameras() const;

    // --- Renderers (Renderer lists itself at its Awake; a destroyed one drops out) ---
    // A camera's render tells the objects of the listed renderers that are enabled on active
    // objects of the loaded scenes, in the order the renderers woke.
    void AddRenderer(Renderer* renderer);

    // --- Assets made in code ---
    // Adds the asset to the current registry and frees it at shutdown if it still exists.
    template <class T> T* Own(std::unique_ptr<T> asset) {
        return static_cast<T*>(OwnObject(std::move(asset)));
    }

    // A per-engine slot for an asset found by key (Shader::Find keeps its shaders here).
    Ref<Object>& NamedAsset(const std::string& key) { return named_[key]; }

    RenderTexture* activeTexture() const { return active_.get(); }
    void set_activeTexture(RenderTexture* texture) { active_ = texture; }

    RenderTexture* AcquireTemporary(int width, int height, int depth, RenderTextureFormat format,
                                    RenderTextureReadWrite readWrite, int antiAliasing);
    void ReleaseTemporary(RenderTexture* texture);
    // Pooled textures handed out and not given back.
    int temporariesInUse() const;

private:
    struct HookEntry {
        int id;
        DrawHook fn;
    };
    struct Pooled {
        Ref<RenderTexture> texture;
        bool inUse = false;
    };
    Object* OwnObject(std::unique_ptr<Object> asset);
    void RenderInto(Camera& camera, RenderTexture* target);
    // Post effects of the camera's object (see IImageEffect.h).
    void ApplyImageEffects(Camera& camera, RenderTexture& target);
    // OnWillRenderObject of the objects the camera is about to draw.
    void NotifyWillRender(Camera& camera);

    Engine* engine_ = nullptr;
    int phaseHook_ = 0;
    std::vector<HookEntry> hooks_;
    int nextHookId_ = 1;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Renderer>> renderers_;
    std::vector<ObjectHandle> owned_;
    std::vector<Pooled> pool_;
    Ref<RenderTexture> active_;
    Ref<RenderTexture> screen_;
    std::unordered_map<std::string, Ref<Object>> named_;
    int camerasRendered_ = 0;
    Ref<Camera> current_;
};

} // namespace engine
