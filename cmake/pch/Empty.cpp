// The test programs' precompiled header is built with this target and reused by each of them.
