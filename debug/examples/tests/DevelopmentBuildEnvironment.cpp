// Every test of this program runs as a development build: they reach local servers over plain http.
#include "testing/engine/DevelopmentBuildTests.h"

HF_RUN_TESTS_AS_DEVELOPMENT_BUILD();
