/*
 * Turns an atlas file and its page images into materials and sprites. The text is parsed on
 * loading, while a page's texture is read when a material or sprite first needs it and is then
 * shared by those that use the page. Sprite::Load goes through the one index atlas, so a sprite's
 * path is a region name there, not a file.
 */
#include "engine/skeleton/atlas_asset.h"

#include <stdexcept>

#include "engine/resources/resources.h"

namespace halvek {
namespace {

std::shared_ptr<Texture> LoadPageTexture(const AtlasPage& page) {
    const std::string file = page.image + ".png";
    std::optional<std::string> bytes = Resources::ReadFile(file);
    if (!bytes) throw std::runtime_error(file + " is missing");
    std::shared_ptr<Texture> texture = Texture::FromFile(std::move(*bytes), file);
    // Texture coordinates are worked out from the atlas's page size, so with an image of another
    // size they would miss their pictures.
    if (texture->Width() != page.width || texture->Height() != page.height) {
        throw std::runtime_error(file + " is not of the size that its atlas gives");
    }
    texture->SetRepeats(page.repeats);
    return texture;
}

std::shared_ptr<AtlasAsset> LoadSpriteIndex() {
    return Resources::Load<AtlasAsset>(std::string(Atlas::kSpriteIndex));
}

} // namespace

bool AtlasAsset::Exists(const std::string& path) {
    return Resources::HasFile(path + ".atlas");
}

std::shared_ptr<AtlasAsset> AtlasAsset::Load(const std::string& path) {
    const std::optional<std::string> text = Resources::ReadFile(path + ".atlas");
    return text ? std::make_shared<AtlasAsset>(Atlas::Parse(*text)) : nullptr;
}

// _atlas must stay declared before _materials, whose size is read from it after the move.
AtlasAsset::AtlasAsset(Atlas atlas) : _atlas(std::move(atlas)), _materials(_atlas.Pages().size()) {}

std::shared_ptr<Material> AtlasAsset::GetMaterial(int page) {
    if (page < 0 || page >= std::ssize(_materials)) return nullptr;
    if (!_materials[page]) {
        const AtlasPage& source = _atlas.Pages()[page];
        // If loading throws, the slot stays empty and the next request tries again.
        _materials[page] =
            std::make_shared<Material>(Material{source.image, Shader::TintWeight, LoadPageTexture(source)});
    }
    return _materials[page];
}

std::shared_ptr<Sprite> AtlasAsset::MakeSprite(std::string_view name) {
    const AtlasRegion* region = _atlas.FindRegion(name);
    if (!region) return nullptr;

    const AtlasPage& page = _atlas.Pages()[region->page];
    const Vector2 pageSize(page.width, page.height);
    // On a page 1024 wide, a region at x 256 that is 128 wide runs from 0.25 to 0.375.
    const Vector2 first = Vector2(region->x, region->y) / pageSize;
    const Vector2 last = Vector2(region->x + region->width, region->y + region->height) / pageSize;

    auto sprite = std::make_shared<Sprite>();
    sprite->name = name;
    sprite->texture = GetMaterial(region->page)->mainTexture;
    sprite->uv = {first.x, first.y, last.x, last.y};
    sprite->size = {region->unitWidth, region->unitHeight};
    sprite->pivot = {region->pivotX, region->pivotY};
    sprite->border = {region->left, region->bottom, region->right, region->top};
    return sprite;
}

bool Sprite::Exists(const std::string& path) {
    const std::shared_ptr<AtlasAsset> index = LoadSpriteIndex();
    return index && index->GetAtlas().FindRegion(path);
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    const std::shared_ptr<AtlasAsset> index = LoadSpriteIndex();
    const std::shared_ptr<Sprite> sprite = index ? index->MakeSprite(path) : nullptr;
    if (!sprite) return nullptr;
    // A sprite keeps the index loaded, or the next one would bring in a second copy of their page.
    return {sprite.get(), [index, sprite](Sprite*) {}};
}

} // namespace halvek
