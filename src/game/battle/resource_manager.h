#pragma once

#include "engine/render/sprite.h"
#include "foundation/data/json_asset_helper.h"
#include "framework/core/mono_singleton.h"
#include "framework/skeleton/skeleton_data_asset.h"
#include "game/battle/resource_request.h"
#include "game/data/settings/g.h"

namespace halvek {

/// Loads the battle's templates, skeletons, icons and level files, and keeps the recent ones at hand.
class ResourceManager : public MonoSingleton<ResourceManager> {
public:
    using ModelRequest = ResourceRequest<int, SkeletonDataAsset>;
    using SpineRequest = ResourceRequest<std::string, SkeletonDataAsset>;
    using IconRequest = ResourceRequest<int, Sprite>;

    static constexpr const char* pathGameResource = "GameResource/{0}/{1}";
    static constexpr const char* pathCharacterFrontModel = "CharacterSpine/{0}/ModelFront";
    static constexpr const char* pathCharacterBackModel = "CharacterSpine/{0}/ModelBack";
    static constexpr const char* pathCharacterIcon = "CharacterIcon/{0}";

    /// A loading phase lies between these two; templates are remembered for that long.
    Routine ProcessBeginGameResourceLoading();
    void EndGameResourceLoading() {
        _gameResourceCacheInt.clear();
        _gameResourceCache.clear();
    }

    /// The template `id` in the folder `path`; empty when there is none.
    Ref<Object> LoadGameResource(const std::string& id, const std::string& path);
    Ref<Object> LoadGameResource(int id, const std::string& path);

    /// Fills `arg.Result`. The request must outlive the routine.
    Routine ProcessLoadCharacterFrontModel(ModelRequest& arg);
    std::shared_ptr<SkeletonDataAsset> GetCharacterFrontModel(int id);
    std::shared_ptr<SkeletonDataAsset> GetCharacterBackModel(int id);

    /// The result of these requests is there already when the asset was used lately.
    static IconRequest RequestCharacterIcon(int argId);
    static SpineRequest RequestSpineModel(const std::string& argId);
    static std::shared_ptr<Sprite> GetCharacterIcon(int id);

    /// Null when the level file is missing; a damaged one is reported too.
    template <class T>
    static std::shared_ptr<T> LoadGameDataStage(const std::string& argPath) {
        return JsonAssetHelper::LoadFromJson<T>("Stage/" + argPath + ".json");
    }

    /// Drops what nobody uses, and the skeletons too when memory is short.
    void ClearCache();

private:
    static constexpr int kSkeletonsKept = 8;
    static constexpr int kIconsKept = 64;

    static void DestroySpine(const std::shared_ptr<SkeletonDataAsset>& skeleton);
    template <class Cache>
    static void SpineClear(Cache& cache);

    using TemplateCache = std::unordered_map<std::string, Ref<Object>>;
    static Ref<Object> LoadCached(TemplateCache& cache, const std::string& id, const std::string& path);

    /// By path, so that equal names in two folders stay apart.
    TemplateCache _gameResourceCacheInt;
    TemplateCache _gameResourceCache;
    ModelRequest::Cache _characterFrontModelCache{kSkeletonsKept, DestroySpine};
    ModelRequest::Cache _characterBackModelCache{kSkeletonsKept, DestroySpine};
    SpineRequest::Cache _spineModelCache{kSkeletonsKept, DestroySpine};
    IconRequest::Cache _characterIconCache{kIconsKept};
};

} // namespace halvek
