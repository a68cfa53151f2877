/*
 * Answers questions about the device from one process-wide set of optional slots. A getter fills
 * its slot on the first call and returns the cached value afterwards; a setter fills it directly,
 * so a set value wins and the host is not asked. The identifier alone also lives in a file, and
 * logs get only its masked form. String getters return references into the slots, so a reference
 * must not be held across ResetForTests, which empties them.
 */
#include "runtime/engine/app/SystemInfo.h"

#include "runtime/base/Utf8.h"
#include "runtime/engine/app/Application.h"
#include "runtime/engine/core/Debug.h"
#include "runtime/engine/io/File.h"
#include "runtime/engine/io/Path.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <random>
#include <sys/utsname.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace engine {

namespace {

// An empty slot means "not asked yet", which differs from a set empty string or 0: those are kept
// and returned as they are.
struct InfoState {
    std::optional<std::string> deviceId;
    std::optional<std::string> deviceName;
    std::optional<std::string> deviceModel;
    std::optional<std::string> operatingSystem;
    std::optional<int> memory;
    std::optional<int> processors;
    std::optional<std::string> graphicsDeviceName;
};

InfoState& InfoStateOf() {
    static InfoState s;
    return s;
}

// Prints 16 random bytes as 32 hex digits and 4 hyphens, 36 characters, so the buffer needs 37
// with the terminator.
std::string NewUuid() {
    std::random_device rd;
    std::uniform_int_distribution<unsigned> byte(0, 255);
    unsigned char b[16];
    for (auto& x : b) {
        x = static_cast<unsigned char>(byte(rd));
    }
    // Keeps the low four bits and forces the high digit, so 0xAB becomes 0x4B and the third group
    // starts with 4.
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40); // version 4
    // Keeps the low six bits, so 0xFF becomes 0xBF and the fourth group starts with 8, 9, a or b.
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80); // RFC 4122 variant
    char text[37];
    std::snprintf(text, sizeof text, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x",
                  b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13],
                  b[14], b[15]);
    return text;
}

std::string Trim(std::string s) {
    const auto notSpace = [](unsigned char c) { return c != ' ' && c != '\n' && c != '\r' && c != '\t'; };
    s.erase(s.begin(), std::find_if(s.begin(), s.end(), notSpace));
    // base() points just past the last character kept, so only the tail goes. An all-blank text is
    // already empty here.
    s.erase(std::find_if(s.rbegin(), s.rend(), notSpace).base(), s.end());
    return s;
}

// Accepts 1 to 128 printable ASCII characters without blanks. The UUID form is not required, so an
// identifier of another shape is kept.
bool UsableId(const std::string& id) {
    return !id.empty() && id.size() <= 128 &&
           std::all_of(id.begin(), id.end(), [](unsigned char c) { return c > 0x20 && c < 0x7F; });
}

// A missing file leads to a new identifier without an error; one that exists but gives no usable
// text is logged and then overwritten.
std::string LoadOrCreateDeviceId() {
    const std::string path = SystemInfo::DeviceIdFilePath();
    if (File::Exists(path)) {
        if (auto text = File::ReadAllText(path)) {
            std::string id = Trim(*text);
            if (UsableId(id)) {
                return id;
            }
        }
        Debug::LogError("SystemInfo: the device id in '" + path + "' is unreadable; a new one replaces it");
    }
    std::string id = NewUuid();
    // A failed write still returns the identifier, and the caller caches it, so it stays the same
    // until the slot is emptied.
    if (File::WriteAllText(path, id + "\n")) {
        Debug::Log("SystemInfo: new device id " + SystemInfo::MaskSecret(id));
    } else {
        Debug::LogError("SystemInfo: could not keep the device id in '" + path +
                        "'; it lasts for this run only");
    }
    return id;
}

struct utsname Uname() {
    // Zeroed first, so the fields read as empty strings if the call fails.
    struct utsname u {};
    ::uname(&u);
    return u;
}

} // namespace

const std::string& SystemInfo::deviceUniqueIdentifier() {
    auto& id = InfoStateOf().deviceId;
    if (!id) {
        id = LoadOrCreateDeviceId();
    }
    return *id;
}
// Touches only the slot; the file is neither read nor written.
void SystemInfo::set_deviceUniqueIdentifier(std::string id) {
    InfoStateOf().deviceId = std::move(id);
}

const std::string& SystemInfo::deviceName() {
    auto& v = InfoStateOf().deviceName;
    if (!v) {
        char host[256] = {};
        // The buffer is zeroed and its size passed one short, so even a cut name ends in a
        // terminator. Failure or an empty name gives "localhost".
        v = ::gethostname(host, sizeof host - 1) == 0 && host[0] != '\0' ? std::string(host) : "localhost";
    }
    return *v;
}
void SystemInfo::set_deviceName(std::string name) {
    InfoStateOf().deviceName = std::move(name);
}

const std::string& SystemInfo::deviceModel() {
    auto& v = InfoStateOf().deviceModel;
    if (!v) {
        v = std::string("PC");
    }
    return *v;
}
void SystemInfo::set_deviceModel(std::string model) {
    InfoStateOf().deviceModel = std::move(model);
}

const std::string& SystemInfo::operatingSystem() {
    auto& v = InfoStateOf().operatingSystem;
    if (!v) {
        const auto u = Uname();
        v = std::string(u.sysname) + " " + u.release;
    }
    return *v;
}
void SystemInfo::set_operatingSystem(std::string os) {
    InfoStateOf().operatingSystem = std::move(os);
}

int SystemInfo::systemMemorySize() {
    auto& v = InfoStateOf().memory;
    if (!v) {
        const long pages = ::sysconf(_SC_PHYS_PAGES);
        const long pageSize = ::sysconf(_SC_PAGESIZE);
        // Widened before multiplying: 4194304 pages of 4096 bytes give 16384. If either query
        // fails, 0 is cached.
        v = pages > 0 && pageSize > 0
                ? static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024))
                : 0;
    }
    return *v;
}
void SystemInfo::set_systemMemorySize(int megabytes) {
    InfoStateOf().memory = megabytes;
}

int SystemInfo::processorCount() {
    auto& v = InfoStateOf().processors;
    if (!v) {
        // hardware_concurrency may return 0 when the count is unknown; callers then get 1.
        v = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    }
    return *v;
}
void SystemInfo::set_processorCount(int count) {
    InfoStateOf().processors = count;
}

const std::string& SystemInfo::graphicsDeviceName() {
    auto& v = InfoStateOf().graphicsDeviceName;
    if (!v) {
        v = std::string("Null Device");
    }
    return *v;
}
void SystemInfo::set_graphicsDeviceName(std::string name) {
    InfoStateOf().graphicsDeviceName = std::move(name);
}

// Built anew on each call, so it follows the current persistent folder, while an identifier
// already cached does not.
std::string SystemInfo::DeviceIdFilePath() {
    return Path::Combine(Application::persistentDataPath(), "device_id.txt");
}

void SystemInfo::ResetForTests() {
    InfoStateOf() = InfoState{};
}

std::string SystemInfo::MaskSecret(const std::string& secret) {
    // Counted and cut by characters, never by bytes: half an e-mail's "ü" is no UTF-8, and the JSON
    // writer of a log line would refuse the whole text.
    const std::string text = base::ValidUtf8(secret);
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); i += base::Utf8CharLength(text, i)) {
        starts.push_back(i);
    }
    if (starts.size() <= 8) {
        return "***";
    }
    // With "123456789" the cuts fall at starts[4] and starts[5], giving "1234...6789".
    return text.substr(0, starts[4]) + "..." + text.substr(starts[starts.size() - 4]);
}

} // namespace engine
