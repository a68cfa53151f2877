/*
 * Lets one view ask the shared TextureStore for pictures and withdraw those requests as a group.
 * Get and PreGet first withdraw the held request for the same URL, then file a new record in
 * m_RequestDataDict and pass it to the store. A record made by Get leaves the map through its
 * endAction; one made by PreGet has none and stays until it is replaced, removed or cleared.
 */
#include "game/core/TextureDownload.h"

#include "runtime/engine/core/GameObject.h"

HF_REGISTER_COMPONENT(game::TextureDownload)

namespace game {

TextureDownload* TextureDownload::Create(engine::GameObject* target) {
    if (target == nullptr) {
        return nullptr;
    }
    if (auto* existing = target->GetComponent<TextureDownload>()) {
        return existing;
    }
    return target->AddComponent<TextureDownload>();
}

void TextureDownload::Get(const std::string& url, TextureStore::SuccessCallback onSuccess,
                          TextureStore::ErrorCallback onError) {
    if (url.empty()) {
        if (onError) {
            onError("url is empty");
        }
        return;
    }
    TextureStore* store = TextureStore::Instance();
    if (auto it = m_RequestDataDict.find(url); it != m_RequestDataDict.end() && store != nullptr) {
        store->Remove(it->second);
    }
    if (store == nullptr) {
        if (onError) {
            onError("TextureStore is not set up");
        }
        return;
    }
    auto record = std::make_shared<TextureDownloadRequestData>();
    record->url = url;
    record->onSuccess = std::move(onSuccess);
    record->onError = std::move(onError);
    // The store may still run this action when the component is gone, so it goes through a Ref
    // that is tested first, not through a bare this.
    engine::Ref<TextureDownload> self(this);
    record->endAction = [self](const std::string& endedUrl) {
        if (TextureDownload* owner = self.get()) {
            owner->Remove(endedUrl);
        }
    };
    // Stored before the store is asked: a cached picture ends the request inside Get.
    m_RequestDataDict[url] = record;
    store->Get(record);
}

void TextureDownload::PreGet(const std::string& url) {
    TextureStore* store = TextureStore::Instance();
    if (url.empty() || store == nullptr) {
        return;
    }
    // This also ends the callbacks of a Get still waiting for the URL, since its record leaves the
    // store.
    if (auto it = m_RequestDataDict.find(url); it != m_RequestDataDict.end()) {
        store->Remove(it->second);
    }
    auto record = std::make_shared<TextureDownloadRequestData>();
    record->url = url;
    m_RequestDataDict[url] = record;
    store->Get(record);
}

// Forgets the record only; the store is not told, so a request still waiting there keeps its
// callbacks.
void TextureDownload::Remove(const std::string& url) { m_RequestDataDict.erase(url); }

void TextureDownload::Clear() {
    if (TextureStore* store = TextureStore::Instance()) {
        // Withdrawing a record runs no callback, so the map does not change while it is walked.
        for (const auto& [url, record] : m_RequestDataDict) {
            store->Remove(record);
        }
    }
    m_RequestDataDict.clear();
}

void TextureDownload::OnDestroy() { Clear(); }

} // namespace game
