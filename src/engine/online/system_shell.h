#pragma once

#include <string>
#include <string_view>

namespace halvek {

struct ShareRequest {
    bool operator==(const ShareRequest&) const = default;

    std::string text;
    /// The path of an attachment, or empty.
    std::string file;
    std::string subject;
    std::string mimeType;
    std::string chooserTitle;
};

/// What the game hands over to the device's other programs.
class SystemShell {
public:
    virtual ~SystemShell() = default;

    virtual void OpenUrl(const std::string& url) = 0;
    virtual void Share(const ShareRequest& request) = 0;
    /// Never replaces a picture. Gives the address of the new one, and throws on failure.
    virtual std::string AddToGallery(std::string_view png, const std::string& title,
                                     const std::string& description) = 0;
};

} // namespace halvek
