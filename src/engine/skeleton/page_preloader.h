#pragma once

#include <memory>
#include <vector>

namespace halvek {

class AtlasAsset;
class GraphicsDevice;
class Texture;

/// Decoding an atlas page takes longer than a frame. A game that draws therefore decodes them all on other
/// threads while it starts, and keeps them, so that no new monster or background has to wait for its page.
class PagePreloader {
public:
    PagePreloader();

    /// Gives the device one page that is ready, if there is one. Call it once a frame.
    void HandOverOne(GraphicsDevice& device);
    bool IsDone() const { return _waiting.empty(); }

private:
    void Preload(const std::shared_ptr<AtlasAsset>& atlas);

    std::vector<std::shared_ptr<AtlasAsset>> _atlases;
    std::vector<std::shared_ptr<Texture>> _waiting;
};

} // namespace halvek
