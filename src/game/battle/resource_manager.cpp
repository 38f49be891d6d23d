/*
 * Looks for battle assets in memory before reading them from resources: templates in two maps,
 * skeletons and icons in bounded caches. The getters load on the spot, while requests and the
 * front model routine load in the background. Templates stay until the loading phase ends, but
 * skeletons are given up early when memory runs short.
 */
#include "game/battle/resource_manager.h"

#include <malloc.h>
#include <unistd.h>
#include <fstream>

namespace halvek {
namespace {

/// The share of the device's memory above which skeletons are given up.
constexpr double kMemoryPressure = 0.7;

// Both figures count pages, so they compare directly: with 1,000,000 physical pages, the answer is
// true above 700,000 resident ones. If the file cannot be read, the count stays zero and memory is
// not short.
bool IsMemoryShort() {
    long totalPages = 0;
    long residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages > kMemoryPressure * sysconf(_SC_PHYS_PAGES);
}

/// A request that holds the cached asset, or else will fill the cache.
template <class Request, class Key>
Request RequestThrough(typename Request::Cache& cache, const Key& id, const char* pathFormat) {
    Request request(id, pathFormat, nullptr);
    cache.TryGetValue(id, request.Result);
    // Only a miss is tied to the cache; a hit has nothing to store.
    if (!request.Result) request.SetCacheContainer(&cache);
    return request;
}

/// Unlike a request, it does not let a missing asset take a place in the cache.
template <class Request>
auto LoadThrough(typename Request::Cache& cache, int id, const char* pathFormat) {
    Request request(id, pathFormat, nullptr);
    cache.TryGetValue(id, request.Result);
    // This request has no cache container, so `LoadNow` stores nothing itself, and a missing asset
    // is looked for again at the next call.
    if (!request.Result && request.LoadNow()) cache.Set(id, request.Result);
    return request.Result;
}

} // namespace

ResourceManager& G::ResourceManager() {
    return *halvek::ResourceManager::Instance();
}

Routine ResourceManager::ProcessBeginGameResourceLoading() {
    co_yield NextFrame;
}

Ref<Object> ResourceManager::LoadGameResource(const std::string& id, const std::string& path) {
    return LoadCached(_gameResourceCache, id, path);
}

Ref<Object> ResourceManager::LoadGameResource(int id, const std::string& path) {
    return LoadCached(_gameResourceCacheInt, std::to_string(id), path);
}

Ref<Object> ResourceManager::LoadCached(TemplateCache& cache, const std::string& id,
                                        const std::string& path) {
    // Id `7` in the folder `Bow` gives the key `GameResource/Bow/7`.
    const std::string fullPath = Format(pathGameResource, path, id);
    if (const auto cached = cache.find(fullPath); cached != cache.end()) return cached->second;

    // A failure is not remembered, so a later call tries again and logs again.
    const Ref<Object> loaded = Templates::Load(fullPath);
    if (loaded) {
        cache.emplace(fullPath, loaded);
    } else {
        Debug::LogErrorFormat("Could not load the template {0}", fullPath);
    }
    return loaded;
}

Routine ResourceManager::ProcessLoadCharacterFrontModel(ModelRequest& arg) {
    // A miss must leave alone a model that the request was handed: the load then keeps it, and it is cached.
    if (std::shared_ptr<SkeletonDataAsset> cached; _characterFrontModelCache.TryGetValue(arg.Id, cached)) {
        arg.Result = std::move(cached);
        co_return;
    }
    arg.pathFormat = pathCharacterFrontModel;
    co_yield arg.CoLoad();
    if (arg.Result) _characterFrontModelCache.Set(arg.Id, arg.Result);
}

std::shared_ptr<SkeletonDataAsset> ResourceManager::GetCharacterFrontModel(int id) {
    return LoadThrough<ModelRequest>(_characterFrontModelCache, id, pathCharacterFrontModel);
}

std::shared_ptr<SkeletonDataAsset> ResourceManager::GetCharacterBackModel(int id) {
    return LoadThrough<ModelRequest>(_characterBackModelCache, id, pathCharacterBackModel);
}

std::shared_ptr<Sprite> ResourceManager::GetCharacterIcon(int id) {
    return LoadThrough<IconRequest>(Instance()->_characterIconCache, id, pathCharacterIcon);
}

ResourceManager::IconRequest ResourceManager::RequestCharacterIcon(int argId) {
    return RequestThrough<IconRequest>(Instance()->_characterIconCache, argId, pathCharacterIcon);
}

ResourceManager::SpineRequest ResourceManager::RequestSpineModel(const std::string& argId) {
    return RequestThrough<SpineRequest>(Instance()->_spineModelCache, argId, "{0}");
}

void ResourceManager::DestroySpine(const std::shared_ptr<SkeletonDataAsset>& skeleton) {
    // Resets the shared asset, not this pointer, so other holders of the skeleton are affected
    // too.
    if (skeleton) skeleton->Reset();
}

template <class Cache>
void ResourceManager::SpineClear(Cache& cache) {
    // Taken before the cache is emptied, so that a skeleton is reset only once the cache can no
    // longer hand it out.
    const auto skeletons = cache.GetAll();
    cache.Clear();
    for (const auto& skeleton : skeletons) DestroySpine(skeleton);
}

void ResourceManager::ClearCache() {
    if (IsMemoryShort()) {
        SpineClear(_characterFrontModelCache);
        SpineClear(_characterBackModelCache);
        SpineClear(_spineModelCache);
    }
    // Follows the clearing, so that skeletons released there can go in the same call; the trim
    // then returns free heap memory to the system.
    Resources::UnloadUnused();
    malloc_trim(0);
}

} // namespace halvek
