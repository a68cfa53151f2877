#pragma once
// AssetPreloader: a scene entry that loads named resources before its scene counts as started and
// then serves them as one of the scene's resource libraries. When it starts it asks the kernel's
// asset manager to load every name of resourceNames (any type) and checks once per frame whether
// the batch has arrived; then it is done and holds what loaded by name. A name that loaded nothing,
// was not asked for, or holds another type reads as null, and so does every name before the batch
// arrives. Owned by the engine; lives for its scene.
#include "framework/kernel/assets/IAssetManager.h"
#include "framework/kernel/scenes/IResourceLibrary.h"
#include "framework/kernel/scenes/SceneEntry.h"
#include "runtime/base/FreshOnCopy.h"

#include <string>
#include <vector>

namespace fw {

// What an AssetPreloader holds once it runs; a clone of its template starts without it.
struct AssetPreloaderHeld {
    LoadedResources _resources;
};

class AssetPreloader : public SceneEntry,
                       public IResourceLibrary,
                       private base::FreshOnCopyFields<AssetPreloaderHeld> {
    HF_COMPONENT(AssetPreloader, "fw::AssetPreloader")
public:
    AssetPreloader() = default;
    AssetPreloader(const AssetPreloader&) = default;

    // The loaded object of that name when it passes the test; isCascading changes nothing.
    engine::Object* FindResource(const std::string& name, TypeTest isType, bool isCascading) override;
    // What arrived, by name; empty until the batch has arrived.
    const LoadedResources& Resources() const { return _resources; }

    std::vector<std::string> resourceNames;

protected:
    void Start() override;

private:
    engine::Routine Load();

};

} // namespace fw
