#pragma once

#include <optional>

namespace halvek {

/// What a phone's display adds to a plain window. A desktop installs none.
class NativeDisplay {
public:
    /// In pixels from each edge of the screen.
    struct Insets {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    virtual ~NativeDisplay() = default;

    /// The margins that keep clear of the camera cutout; none when there is no cutout or it cannot be read.
    virtual std::optional<Insets> CutoutInsets() const = 0;

    /// Hides or shows the system's bars.
    virtual void SetFullScreen(bool fullScreen) = 0;
};

} // namespace halvek
