#pragma once
// Run on every RelationshipsUpdateSignal: starts the download of every friend's picture into the
// image cache, so the map shows them without waiting. Created by the main context's command binder
// for one dispatch.

#include "framework/net/RelationshipStateModel.h"
#include "framework/net/RemoteImageService.h"
#include "runtime/inject/Command.h"
#include "runtime/inject/Injectable.h"

#include <memory>

namespace fw {

class HandleRelationshipsUpdateCommand : public inject::Command {
    HF_INJECTABLE(HandleRelationshipsUpdateCommand);

public:
    HF_INJECT(std::shared_ptr<RemoteImageService>, remoteImageService);
    HF_INJECT(std::shared_ptr<RelationshipStateModel>, relationshipStateModel);

    void Execute() override;
};

} // namespace fw
