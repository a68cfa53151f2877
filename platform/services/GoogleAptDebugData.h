#pragma once
// GoogleAptDebugData: the performance tuner's debug switches (a short upload interval, verbose
// logs, the tuner's local endpoint, and "localhost" replaced by 127.0.0.1 in it). Absent settings
// read as all off. One instance per engine world (Instance()); main thread only.

#include "studio/core/singleton/GeneralSingleton.h"

namespace platform {

class GoogleAptDebugData : public studio::GeneralDefaultSingleton<GoogleAptDebugData> {
public:
    bool shortUploadInterval = false;
    bool verboseLog = false;
    bool localEndpoint = false;
    bool localhostToIP = true;

    static bool LocalEndpoint() { return Instance() && Instance()->localEndpoint; }
    static bool LocalhostToIP() { return Instance() && Instance()->localhostToIP; }
};

} // namespace platform
