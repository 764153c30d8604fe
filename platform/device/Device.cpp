/*
 * Answers questions about the machine, opens links, and holds the quality level, the app-life
 * events and the last deep link. It all rests on one process-wide State reached through S(). A
 * mail goes from OpenMail through MailtoUrl to OpenURL, which checks the link and hands it to the
 * replacement launcher if one is set, otherwise to Spawn. Spawn records each child it starts, and
 * ReapChildren has to be called regularly to collect them.
 */
#include "platform/device/Device.h"

#include <spawn.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "platform/app/Engine.h"
#include "platform/core/AtomicFile.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/crypto/SecureRandom.h"

extern char** environ;

namespace bix {
namespace {

struct State {
    // The path the cached id was read for; UniqueId reloads when the data folder, and so the path,
    // changes.
    std::string idPath, id;
    int vibrations = 0;
    Device::Launcher launcher;
    std::vector<pid_t> children;
    // An index into QualityNames: 5 is "Fantastic", the last one.
    int quality = 5;
    Event<int> qualityChanged;
    Event<bool> paused;
    Event<> quitting;
    std::string absoluteURL;
    Event<const std::string&> deepLink;
};
State& S() {
    // Built on the first call, so code that runs during static initialisation can use it too.
    static State s;
    return s;
}

// Strips spaces and line ends from the back but only spaces from the front; a string of blanks
// comes back empty.
std::string Trim(std::string s) {
    while (!s.empty() && (s.back() == '\n' || s.back() == '\r' || s.back() == ' ')) s.pop_back();
    size_t b = s.find_first_not_of(' ');
    return b == std::string::npos ? std::string() : s.substr(b);
}

// A file that is missing or cannot be read leaves the line empty, which Model takes as "no name".
std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    return Trim(line);
}

// Upper-case digits fail the test, so a stored id written that way is replaced by UniqueId.
bool IsHexId(const std::string& s) {
    return s.size() == 32 && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

bool HasControlOrSpace(std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) {
        // A plain char can be negative, and UTF-8 bytes such as 0xC3 would then compare below 0x20
        // and count as control characters.
        auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7F;
    });
}

// Percent-encoding for the parts of a mailto link (RFC 6068).
std::string MailEscape(std::string_view s, std::string_view keep) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : s) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '_' || c == '.' || c == '~' ||
                     keep.find(static_cast<char>(c)) != std::string_view::npos;
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High four bits first, then the low four: a space (0x20) becomes %20. The unsigned
            // loop variable keeps both indexes within 0 to 15.
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool Spawn(const std::vector<std::string>& argv) {
    Engine* e = Engine::Current();
    // Reports success, so callers in a headless run carry on as if the program had started.
    if (e && e->options().headless) {
        Log("headless: not starting " + argv[0]);
        return true;
    }
    std::vector<char*> args;
    // The pointers borrow from argv, which outlives the call. The spawn function wants a
    // null-terminated array of char*, hence the cast and the extra null.
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    // posix_spawnp returns the error number itself, so errno is not consulted.
    if (rc != 0) {
        LogError("cannot start " + argv[0] + ": " + std::to_string(rc));
        return false;
    }
    // Kept for ReapChildren; a finished child that nobody waits for would stay behind as a zombie.
    S().children.push_back(pid);
    return true;
}

}  // namespace

std::string Device::UniqueId() {
    State& s = S();
    std::string path = Paths::Data() + "/device-id";
    if (s.idPath == path && !s.id.empty()) return s.id;
    s.idPath = path;
    s.id.clear();
    if (auto stored = AtomicFile::Read(path)) {
        std::string id = Trim(*stored);
        if (IsHexId(id))
            s.id = id;
        else
            LogWarning("device id file unreadable, making a new id");
    }
    // Reached when there is no file or its text is not an id. If saving fails, the new id is still
    // returned and cached, but the next run will not find it.
    if (s.id.empty()) {
        s.id = SecureRandom::HexToken(16);
        std::string err;
        if (!AtomicFile::Write(path, s.id + "\n", &err)) LogError("device id not saved: " + err);
    }
    return s.id;
}

std::string Device::Model() {
    std::string m = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    // A placeholder left in the firmware counts as no name, just like a missing file.
    return m.empty() || m == "To Be Filled By O.E.M." ? "PC" : m;
}

std::string Device::Name() {
    char host[256] = {};
    // One byte is held back from a zeroed buffer, so even a truncated name ends in a null.
    if (gethostname(host, sizeof host - 1) != 0 || !host[0]) return "desktop";
    return host;
}

std::string Device::OperatingSystem() {
    utsname u{};
    std::string os = uname(&u) == 0 ? std::string(u.sysname) + " " + u.release : "Linux";
    std::ifstream in("/etc/os-release");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("PRETTY_NAME=", 0) == 0) {
            // 12 is the length of "PRETTY_NAME=". The quotes around the value are dropped before
            // it is appended.
            std::string v = line.substr(12);
            v.erase(std::remove(v.begin(), v.end(), '"'), v.end());
            if (!v.empty()) os += " / " + v;
            break;
        }
    }
    return os;
}

std::string Device::Type() {
    return "Desktop";
}

DeviceFields Device::Fields() {
    return {Type(), OperatingSystem(), Model(), Name(), UniqueId()};
}

void Device::Vibrate() {
    ++S().vibrations;
    Log("vibrate");
}
int Device::vibrations() {
    return S().vibrations;
}

bool Device::OpenURL(std::string_view url) {
    bool allowed =
        url.rfind("https://", 0) == 0 || url.rfind("http://", 0) == 0 || url.rfind("mailto:", 0) == 0;
    if (!allowed || HasControlOrSpace(url) || url.size() > 8192) {
        LogWarning("refused to open a link that is not http, https or mailto");
        return false;
    }
    // Only the part before '?' is logged, which keeps a mail's subject and body out of the log.
    Log("opening " + std::string(url.substr(0, url.find('?'))));
    std::vector<std::string> argv = {"xdg-open", std::string(url)};
    return S().launcher ? S().launcher(argv) : Spawn(argv);
}

std::string Device::MailtoUrl(std::string_view to, std::string_view subject, std::string_view body) {
    std::string url = "mailto:" + MailEscape(to, "@+");
    std::string query;
    if (!subject.empty()) query += "subject=" + MailEscape(subject, "");
    // Subject "Hi" and body "a b" give "?subject=Hi&body=a%20b"; without a subject the body comes
    // first and needs no '&'.
    if (!body.empty()) query += std::string(query.empty() ? "" : "&") + "body=" + MailEscape(body, "");
    if (!query.empty()) url += "?" + query;
    return url;
}

bool Device::OpenMail(std::string_view to, std::string_view subject, std::string_view body) {
    if (to.empty()) {
        LogWarning("no address to write to");
        return false;
    }
    return OpenURL(MailtoUrl(to, subject, body));
}

void Device::SetLauncher(Launcher launcher) {
    S().launcher = std::move(launcher);
}

void Device::ReapChildren() {
    auto& c = S().children;
    // With WNOHANG, 0 means the child still runs and stays listed. Its pid means it has finished,
    // and -1 that it cannot be waited for; both are dropped.
    c.erase(std::remove_if(c.begin(), c.end(), [](pid_t pid) { return waitpid(pid, nullptr, WNOHANG) != 0; }),
            c.end());
}

const std::vector<std::string>& Device::QualityNames() {
    static const std::vector<std::string> names = {"Fastest", "Fast",      "Simple",
                                                   "Good",    "Beautiful", "Fantastic"};
    return names;
}
int Device::QualityLevel() {
    return S().quality;
}
bool Device::SetQualityLevel(int level) {
    if (level < 0 || level >= static_cast<int>(QualityNames().size())) return false;
    // Setting the current level again succeeds without raising the event. A new level is stored
    // first, so handlers that call QualityLevel see it.
    if (level != S().quality) {
        S().quality = level;
        S().qualityChanged.Raise(level);
    }
    return true;
}
bool Device::SetQualityLevel(std::string_view name) {
    const auto& n = QualityNames();
    // The name must match exactly: "Good" gives 3, "good" is not found.
    auto it = std::find(n.begin(), n.end(), name);
    if (it == n.end()) return false;
    return SetQualityLevel(static_cast<int>(it - n.begin()));
}
Event<int>& Device::QualityChanged() {
    return S().qualityChanged;
}

Event<bool>& Device::Paused() {
    return S().paused;
}
Event<>& Device::Quitting() {
    return S().quitting;
}
void Device::Quit() {
    // This only asks the engine to stop; the Quitting event is raised by DeviceModule::Shutdown.
    if (Engine* e = Engine::Current()) e->RequestQuit();
}

const std::string& Device::absoluteURL() {
    return S().absoluteURL;
}
Event<const std::string&>& Device::DeepLinkActivated() {
    return S().deepLink;
}
void Device::ReceiveDeepLink(std::string url) {
    if (HasControlOrSpace(url) || url.empty()) {
        LogWarning("ignored a malformed deep link");
        return;
    }
    // Stored before raising, so code that subscribes too late for the event can still read the
    // link from absoluteURL.
    S().absoluteURL = url;
    S().deepLink.Raise(S().absoluteURL);
}

void Device::ResetForTests() {
    // Event subscribers and the list of started children are left as they are.
    State& s = S();
    s.idPath.clear();
    s.id.clear();
    s.vibrations = 0;
    s.launcher = nullptr;
    s.quality = 5;
    s.absoluteURL.clear();
}

}  // namespace bix
