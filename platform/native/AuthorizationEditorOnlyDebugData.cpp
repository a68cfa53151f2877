#include "platform/native/AuthorizationEditorOnlyDebugData.h"

HF_REGISTER_SETTINGS_MODULE(platform::AuthorizationEditorOnlyDebugData)
