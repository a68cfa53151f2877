// Every test of this program runs as a development build: some reach the local game server over plain http.
#include "testing/engine/DevelopmentBuildTests.h"

HF_RUN_TESTS_AS_DEVELOPMENT_BUILD();
