#pragma once
// SocialMapView: puts pictures on the level map, the player's own at the furthest level reached and
// each friend's at that friend's highest level, again whenever friends arrive. Pictures come
// through the remote image cache and go to the map images displayer on the view's own object.
// A view of the game context; owned by the engine, its picture routines end with it.
#include "framework/kernel/injection/GameView.h"
#include "framework/net/IMapImagesDisplayer.h"
#include "framework/net/ModelSyncService.h"
#include "framework/net/RelationshipSignals.h"
#include "framework/net/RelationshipStateModel.h"
#include "framework/net/RemoteImageService.h"
#include "framework/services/social/SocialSignals.h"
#include "framework/services/social/SocialStateModel.h"
#include "runtime/engine/routines/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace fw {

class SocialMapView : public GameView {
    HF_COMPONENT(SocialMapView, "fw::SocialMapView")
    HF_INJECTABLE(SocialMapView, GameView);

public:
    SocialMapView() = default;
    SocialMapView(const SocialMapView& other) : GameView(other) {}

    HF_INJECT(std::shared_ptr<RelationshipStateModel>, relationshipStateModel);
    HF_INJECT(std::shared_ptr<RelationshipsUpdateSignal>, relationshipsUpdateSignal);
    HF_INJECT(std::shared_ptr<SocialStateModel>, socialStateModel);
    HF_INJECT(std::shared_ptr<SocialImageReadySignal>, socialImageReadySignal);
    HF_INJECT(std::shared_ptr<RemoteImageService>, remoteImageService);
    HF_INJECT(std::shared_ptr<ISyncService>, syncService);

    void ShowImagesOnMap();
    void ShowPlayerImage();
    void ShowFriendsImages();
    void OnRelationshipsUpdated();
    void OnSocialImageReady(const std::string&) {}

protected:
    void OnRegister() override;
    void AddListeners() override;
    void RemoveListeners() override;

private:
    engine::Routine ShowPlayerImageForLevel(std::string url, int level);
    engine::Routine ShowFriendsImagesCoro(std::vector<std::string> friendIds);

    IMapImagesDisplayer* Displayer() const;
    inject::ListenerId _relationshipsListener = 0;
    inject::ListenerId _imageListener = 0;
};

} // namespace fw
