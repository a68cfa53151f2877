#pragma once
// What the engine reports about the device: a stable unique identifier, names of the device and
// its system, memory and processors. The identifier is a UUID made on first use and kept in
// "device_id.txt" in the persistent folder, so it stays the same across runs. The other values
// come from the host at first use and are settable so tests can pose as a given phone.
// Process-wide static state; main thread only.

#include <string>

namespace engine {

class SystemInfo {
public:
    // Never log this in full (see MaskSecret).
    static const std::string& deviceUniqueIdentifier();
    static void set_deviceUniqueIdentifier(std::string id);
    static const std::string& deviceName();
    static void set_deviceName(std::string name);
    static const std::string& deviceModel();
    static void set_deviceModel(std::string model);
    static const std::string& operatingSystem();
    static void set_operatingSystem(std::string os);
    // Megabytes of main memory.
    static int systemMemorySize();
    static void set_systemMemorySize(int megabytes);
    static int processorCount();
    static void set_processorCount(int count);
    static const std::string& graphicsDeviceName();
    static void set_graphicsDeviceName(std::string name);

    // The file under the persistent folder that keeps the identifier.
    static std::string DeviceIdFilePath();
    // Forgets every value (the stored identifier is read again from its file on next use).
    static void ResetForTests();

    // A secret for logs: its first and last 4 characters around "...", or "***" when it is
    // too short to show any of it.
    static std::string MaskSecret(const std::string& secret);
};

} // namespace engine
