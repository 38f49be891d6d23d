#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/core/handler.h"

namespace halvek {

/// An asset on its way. A routine waits with `while (!request->isDone) co_yield NextFrame;`.
template <class T>
struct AssetRequest {
    bool isDone = false;
    std::shared_ptr<T> asset;
};

/// The store of baked content. A kind of asset says where its files lie and how they are read:
///
///     static bool Exists(const std::string& path);
///     static std::shared_ptr<T> Load(const std::string& path);  // null when missing, throws when damaged
class Resources {
public:
    /// Adds a folder of content. The folder mounted last is searched first.
    static void Mount(std::string folder);
    /// Adds a file that exists only in memory, and hides any other of that name.
    static void Put(std::string file, std::string bytes);
    /// Forgets all folders, files, loaded assets and requests.
    static void Clear();

    /// `file` is relative to the content and may not lead out of it.
    static std::optional<std::string> ReadFile(std::string_view file);
    static bool HasFile(std::string_view file);
    /// Every file below `folder`, sorted, relative to the content.
    static std::vector<std::string> ListFiles(std::string_view folder);

    /// Loads the asset, or returns the one loaded before. Null when it is missing; a damaged one is reported
    /// with its path and gives null too.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& path) {
        const Loader loader = [](const std::string& name) -> std::shared_ptr<void> { return T::Load(name); };
        return std::static_pointer_cast<T>(LoadCached(typeid(T), path, loader));
    }

    /// Forgets the asset loaded from `path`, so that the next request loads it afresh. Those who hold it keep
    /// theirs.
    template <class T>
    static void Unload(const std::string& path) {
        Forget(typeid(T), path);
    }

    /// Loads in a later frame, a few assets a frame, so that no frame takes the whole cost.
    template <class T>
    static std::shared_ptr<AssetRequest<T>> LoadAsync(std::string path) {
        auto request = std::make_shared<AssetRequest<T>>();
        Defer([request, path = std::move(path)] {
            request->asset = Load<T>(path);
            request->isDone = true;
        });
        return request;
    }

    /// Queues a piece of loading work behind the other background loads.
    static void Defer(Handler<void()> work);

    /// Drops the assets that nobody else holds.
    static void UnloadUnused();

private:
    friend class Loop;

    using Loader = std::shared_ptr<void> (*)(const std::string& path);
    static std::shared_ptr<void> LoadCached(const std::type_info& kind, const std::string& path,
                                            Loader loader);
    static void Forget(const std::type_info& kind, const std::string& path);
    static void RunDeferred();
};

} // namespace halvek
