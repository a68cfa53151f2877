#pragma once
// TextureDownload: a view's handle on the texture store. It keeps the view's latest request per
// URL and takes all of them out of the store when the view's object is destroyed, so callbacks of
// a destroyed view never run (downloads already running go on and still fill the cache). Added to
// the view's object by Create; owned by the engine with that object.

#include "game/core/TextureStore.h"
#include "runtime/base/FreshOnCopy.h"
#include "runtime/engine/core/MonoBehaviour.h"

#include <map>
#include <string>

namespace game {

// What a TextureDownload holds once it runs; a clone of its template starts without it.
struct TextureDownloadHeld {
    std::map<std::string, TextureStore::RequestPtr> m_RequestDataDict;
};

class TextureDownload : public engine::MonoBehaviour,
                        private base::FreshOnCopyFields<TextureDownloadHeld> {
    HF_COMPONENT(TextureDownload, "game::TextureDownload")
public:
    TextureDownload() = default;
    // A copy (from Instantiate) holds no requests: they belong to the original view.
    TextureDownload(const TextureDownload&) = default;

    // The object's TextureDownload, added when it has none; null for no object.
    static TextureDownload* Create(engine::GameObject* target);

    // An empty URL calls onError with "url is empty". An earlier request of this component for the
    // same URL gets no callback any more.
    void Get(const std::string& url, TextureStore::SuccessCallback onSuccess,
             TextureStore::ErrorCallback onError = {});
    // Starts filling the cache for the URL without callbacks.
    void PreGet(const std::string& url);
    void Remove(const std::string& url);
    void Clear();

    void OnDestroy() override;

    const std::map<std::string, TextureStore::RequestPtr>& RequestDataDict() const { return m_RequestDataDict; }
};

} // namespace game
