/*
 * Shows the player's and friends' pictures on the level map, one coroutine per picture.
 * Registering the view starts a first pass over the player and the friends, and the relationships
 * signal later repeats the friends' part. A pass reads image addresses and levels from the
 * injected models, then each picture's routine polls its cached web request and gives the finished
 * picture to the displayer component on the same object. An empty address, a level of 0 or a
 * lacking displayer ends that path without a picture.
 */
#include "framework/net/SocialMapView.h"

#include "framework/core/extensions/SceneObjectExtensions.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/core/GameObject.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/web/DownloadHandlerTexture.h"
#include "runtime/engine/web/WebRequest.h"

namespace fw {

IMapImagesDisplayer* SocialMapView::Displayer() const {
    return GameObjectExtensions::GetComponentOrInterface<IMapImagesDisplayer>(gameObject());
}

void SocialMapView::OnRegister() {
    GameView::OnRegister();
    // A lacking displayer is reported here but does not stop registration. The routines still
    // start, and each one looks the displayer up again before using it.
    if (!Displayer()) {
        engine::Debug::LogError("Cannot find a behaviour implementing the map images displayer interface");
    }
    ShowImagesOnMap();
}

void SocialMapView::AddListeners() {
    GameView::AddListeners();
    if (relationshipsUpdateSignal) {
        // The handler holds an engine reference and not a bare this, and tests it on each
        // dispatch, so a signal that fires after the view is gone does nothing.
        _relationshipsListener =
            relationshipsUpdateSignal->AddListener([self = engine::Ref<SocialMapView>(this)] {
                if (SocialMapView* view = self.get()) {
                    view->OnRelationshipsUpdated();
                }
            });
    }
    if (socialImageReadySignal) {
        _imageListener = socialImageReadySignal->AddListener([](const std::string&) {});
    }
}

void SocialMapView::RemoveListeners() {
    if (relationshipsUpdateSignal) {
        relationshipsUpdateSignal->RemoveListener(_relationshipsListener);
    }
    if (socialImageReadySignal) {
        socialImageReadySignal->RemoveListener(_imageListener);
    }
    GameView::RemoveListeners();
}

void SocialMapView::ShowImagesOnMap() {
    ShowPlayerImage();
    ShowFriendsImages();
}

void SocialMapView::ShowPlayerImage() {
    // Without a sync service the level is 0, which ShowPlayerImageForLevel does not display
    // because it needs a level above 0.
    const int level = syncService ? syncService->GetMaxProgress() : 0;
    if (socialStateModel && socialStateModel->HasProfileImage()) {
        StartCoroutine(ShowPlayerImageForLevel(socialStateModel->GetProfileImage().value, level));
    }
}

void SocialMapView::ShowFriendsImages() {
    std::vector<std::string> ids;
    if (relationshipStateModel) {
        for (const RelationshipStateData& item : relationshipStateModel->GetAllSharedState()) {
            ids.push_back(item.id);
        }
    }
    engine::Debug::LogWarning("MapPlayerView: Getting list of friends. Friend count " +
                              std::to_string(ids.size()));
    StartCoroutine(ShowFriendsImagesCoro(std::move(ids)));
}

// The ids are taken by value because the coroutine frame must own them: the caller's vector is
// gone once ShowFriendsImages returns. Each friend gets a separate routine, so one slow download
// does not hold up the others.
engine::Routine SocialMapView::ShowFriendsImagesCoro(std::vector<std::string> friendIds) {
    engine::Debug::LogWarning("MapPlayerView: Showing image thumbnails of friends per level");
    for (const std::string& id : friendIds) {
        if (!relationshipStateModel) {
            break;
        }
        StartCoroutine(ShowPlayerImageForLevel(relationshipStateModel->GetFriendImage(id),
                                               relationshipStateModel->GetFriendMaxLevel(id)));
    }
    // This yield is what makes the function a coroutine; the loop above has no suspension point of
    // its own.
    co_yield nullptr;
}

engine::Routine SocialMapView::ShowPlayerImageForLevel(std::string url, int level) {
    if (url.empty() || !remoteImageService) {
        co_return;
    }
    std::shared_ptr<engine::WebRequest> request = remoteImageService->getCachedWWW(url);
    while (!request->isDone()) {
        co_yield nullptr;
    }
    const engine::Ref<engine::Object> picture = engine::DownloadHandlerTexture::GetContent(*request);
    if (picture && level > 0) {
        // The displayer is fetched after the download and not before it, since the object's
        // components may have changed while the routine was suspended.
        if (IMapImagesDisplayer* displayer = Displayer()) {
            displayer->DisplayImageForLevel(level, picture);
        }
    }
}

void SocialMapView::OnRelationshipsUpdated() {
    engine::Debug::Log("MapView.OnRelationshipsUpdated triggered - Attempt to display friends images");
    ShowFriendsImages();
}

} // namespace fw

HF_REGISTER_COMPONENT(fw::SocialMapView)
