#pragma once

#include "engine/reflect/json_form.h"
#include "engine/resources/resources.h"

namespace halvek {

/// A field that names an asset by its path, and loads it when it is first used.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    explicit Asset(std::string path) : _pending(!path.empty()), _path(std::move(path)) {}
    Asset(std::shared_ptr<T> loaded) : _loaded(std::move(loaded)) {}

    /// Empty for an asset that was given ready loaded.
    const std::string& path() const { return _path; }

    /// Null when no asset is named or it cannot be loaded.
    const std::shared_ptr<T>& Get() const {
        // Read before it is written: every draw asks, and a write would dirty the owner's line each time.
        if (_pending) [[unlikely]] {
            _pending = false;
            _loaded = Resources::Load<T>(_path);
        }
        return _loaded;
    }

    T* operator->() const {
        if (!Get()) ThrowEmptyRef();
        return _loaded.get();
    }
    T& operator*() const { return *operator->(); }

    /// Lets go of the loaded asset, here and in the store of loaded assets, so that the next use loads it
    /// again. One given ready loaded has nothing to be loaded from, and is kept.
    void Unload() {
        if (_path.empty()) return;
        _loaded.reset();
        _pending = true;
        Resources::Unload<T>(_path);
    }

    /// Whether an asset is named; this does not load it.
    explicit operator bool() const { return _pending || _loaded; }

private:
    // What every draw reads comes first, where it more often shares a line with what its owner reads.
    mutable std::shared_ptr<T> _loaded;
    mutable bool _pending = false;
    std::string _path;
};

/// The path, or null or "" for none. A scene or template that names a missing asset is in error.
template <class T>
struct JsonForm<Asset<T>> {
    static void Read(Asset<T>& asset, const Json& json, JsonReader& reader) {
        asset = json.IsNull() ? Asset<T>() : Asset<T>(json.AsString());
        if (reader.holder() && asset && !T::Exists(asset.path())) {
            throw JsonError("there is no asset \"" + asset.path() + "\"");
        }
    }
    static Json Write(const Asset<T>& asset) { return asset.path(); }
};

} // namespace halvek
