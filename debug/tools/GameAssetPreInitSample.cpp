/*
 * Runs one coroutine that prepares the helper, loads the locations, then the bundles, and ends by
 * raising the done event. InitAsync keeps that order and hands each load to RunLoadRequest, which
 * polls the request frame by frame and maps its progress onto a slice of the bar. Init and
 * GetInitializer are two ways to start the same routine, so using both runs the sequence twice.
 */
#include "debug/tools/GameAssetPreInitSample.h"

#include "debug/tools/GameAssetHelperSample.h"
#include "framework/kernel/boot/IServiceResolver.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/routines/YieldValue.h"
#include "runtime/engine/ui/Image.h"
#include "runtime/engine/ui/Text.h"

namespace debugtools {

void GameAssetPreInitSample::Init() {
    StartCoroutine(InitAsync(), "InitAsync");
}

fw::TaskPtr GameAssetPreInitSample::GetInitializer(fw::IServiceResolver& resolver) {
    // The task captures a Ref and asks it for the component only when it runs; if that gives null,
    // the task gets an empty routine.
    engine::Ref<GameAssetPreInitSample> self(this);
    return resolver.TaskFactory().FromEnumerableAction([self]() -> engine::Routine {
        GameAssetPreInitSample* me = self.get();
        return me ? me->InitAsync() : engine::Routine();
    });
}

void GameAssetPreInitSample::ShowProgress(float value) {
    if (_loadingBar) {
        _loadingBar->set_fillAmount(value);
    }
}

engine::Routine GameAssetPreInitSample::InitAsync() {
    float start = 0.0f;
    float step = 0.1f;
    GameAssetHelperSample& helper = GameAssetHelperSample::Instance();
    co_yield helper.Init();
    if (!helper.IsInited) {
        engine::Debug::LogError("GameAssetPreInitSample->InitAsync: init failed.");
        _done.Raise(false);
        co_return;
    }
    engine::Debug::Log("GameAssetPreInitSample->InitAsync: init success.");
    // start is where a slice begins and step is its width: the locations fill 0.1 to 0.7, the
    // bundles 0.7 to 1.0.
    start += step;
    ShowProgress(start);
    step = 0.6f;
    studio::LoadRequestPtr locations = GameAssetHelperSample::LoadAllLocationsAsync();
    // Waits for the whole nested routine, so the bundle load starts only after the locations have
    // finished, with or without an error.
    co_yield RunLoadRequest(locations, start, step);
    engine::Debug::Log("GameAssetPreInitSample->InitAsync: location load finish: error [" +
                       locations->Error() + "]");
    start += step;
    step = 0.3f;
    studio::LoadRequestPtr bundles = GameAssetHelperSample::LoadAllAssetBundlesAsync();
    co_yield RunLoadRequest(bundles, start, step);
    engine::Debug::Log("GameAssetPreInitSample->InitAsync: asset bundle load finish: error [" +
                       bundles->Error() + "]");
    ShowProgress(1.0f);
    _done.Raise(true);
}

engine::Routine GameAssetPreInitSample::RunLoadRequest(studio::LoadRequestPtr request, float start,
                                                       float step) {
    // Started separately so that the loop below can read the progress while the request runs.
    StartCoroutine(studio::AsRoutine(request), "RunLoadRequest");
    while (!request->IsDone()) {
        co_yield engine::WaitForEndOfFrame{};
        // With start 0.1, step 0.6 and progress 0.5 the bar stands at 0.4.
        ShowProgress(start + request->Progress() * step);
    }
    // A request that is already done skips the loop, so the end of the slice is set here.
    ShowProgress(start + step);
    if (request->HasError() && _loadingInfo) {
        _loadingInfo->set_text(_loadingInfo->text() + request->Error() + "\n");
    }
}

} // namespace debugtools

HF_REGISTER_COMPONENT(debugtools::GameAssetPreInitSample)
