#pragma once
#include <string>
#include <string_view>

#include "platform/core/Event.h"

namespace bix {

// The native share sheet and the screen capture it shares. The desktop has no share sheet: sharing
// logs the file's path (and raises Shared) so the player or a test can find the picture.
class ShareSheet {
public:
    static std::string ScreenshotPath();  // "shared img.png" in the cache folder
    // The finished frame as a 24-bit RGB PNG (call at the end of the frame); replaces the file.
    static bool CaptureScreen(const std::string& path, std::string* error = nullptr);
    static bool Share(const std::string& file, std::string_view subject, std::string_view text);
    static Event<const std::string&>& Shared();
};

}  // namespace bix
