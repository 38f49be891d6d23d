#pragma once

#include "engine/core/format.h"
#include "engine/resources/resources.h"
#include "engine/resources/templates.h"
#include "foundation/util/least_recently_used_cache.h"

namespace halvek {

/// One background load of an asset, or of a template when `TValue` is `Object`. Keep it until `CoLoad` ends:
///
///     ResourceRequest<int, Sprite> icon(id, "CharacterIcon/{0}");
///     co_yield icon.CoLoad();
template <class TKey, class TValue>
class ResourceRequest {
    static constexpr bool kIsTemplate = std::is_same_v<TValue, Object>;

public:
    using Value = std::conditional_t<kIsTemplate, Ref<Object>, std::shared_ptr<TValue>>;
    using Cache = LeastRecentlyUsedCache<TKey, Value>;

    explicit ResourceRequest(TKey id, std::string format = "{0}", Value value = {})
        : Id(std::move(id)), pathFormat(std::move(format)), Result(std::move(value)) {}
    ResourceRequest(TKey id, Value value) : ResourceRequest(std::move(id), "{0}", std::move(value)) {}

    std::string path() const { return Format(pathFormat, Id); }

    /// The cache takes what the load finds, even nothing. It must outlive the request.
    void SetCacheContainer(Cache* cache) { cacheContainer = cache; }

    /// Ends at once when there is a result already.
    Routine CoLoad() {
        if (Result) co_return;
        const auto loaded = std::make_shared<std::optional<Value>>();
        Resources::Defer([loaded, from = path()] { *loaded = Read(from); });
        while (!*loaded) co_yield NextFrame;
        Finish(**loaded);
    }

    /// The same without the wait.
    const Value& LoadNow() {
        if (!Result) Finish(Read(path()));
        return Result;
    }

    TKey Id;
    std::string pathFormat;
    /// Empty when the asset is missing.
    Value Result;

private:
    static Value Read(const std::string& from) {
        if constexpr (kIsTemplate) {
            return Templates::Load(from);
        } else {
            return Resources::Load<TValue>(from);
        }
    }

    void Finish(Value value) {
        Result = std::move(value);
        if (cacheContainer) cacheContainer->Set(Id, Result);
    }

    Cache* cacheContainer = nullptr;
};

} // namespace halvek
