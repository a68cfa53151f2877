#pragma once
// VexaAssetManager: the default asset manager of the kernel; loads from the built-in resources.
// Created by the kernel with the kernel as its routine factory; owned by its creator.
#include "framework/core/tasks/ICoroutineFactory.h"
#include "framework/kernel/assets/IAssetManager.h"

namespace fw {

class VexaAssetManager : public IAssetManager, public NullService {
public:
    explicit VexaAssetManager(ICoroutineFactory* coroutineFactory) : _coroutineFactory(coroutineFactory) {}
    engine::Object* LoadResource(const std::string& path, const std::type_info& type) override;

private:
    ICoroutineFactory* _coroutineFactory;
};

} // namespace fw
