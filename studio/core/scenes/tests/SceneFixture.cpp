/*
 * Registers the test components in one source file, so each is registered once.
 */
#include "studio/core/scenes/tests/SceneFixture.h"

HF_REGISTER_COMPONENT(scenetest::TypedSceneModule)
HF_REGISTER_COMPONENT(scenetest::TestStartModule)
HF_REGISTER_COMPONENT(scenetest::RecordingScene)
HF_REGISTER_COMPONENT(scenetest::RecordingTransition)
