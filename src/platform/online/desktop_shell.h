#pragma once

#include "engine/online/system_shell.h"

namespace halvek {

/// Opens addresses with a desktop program, shares a text as a mail draft and a file by opening it, and keeps
/// the gallery in a folder.
class DesktopShell : public SystemShell {
public:
    /// `opener` is the program that is given each address as its one argument; empty opens nothing.
    DesktopShell(std::string opener, std::string galleryFolder)
        : _opener(std::move(opener)), _galleryFolder(std::move(galleryFolder)) {}

    void OpenUrl(const std::string& url) override;
    void Share(const ShareRequest& request) override;
    std::string AddToGallery(std::string_view png, const std::string& title,
                             const std::string& description) override;

    const std::string& lastOpened() const { return _lastOpened; }

private:
    std::string _opener;
    std::string _galleryFolder;
    std::string _lastOpened;
};

} // namespace halvek
