#pragma once

#include "engine/reflect/fields.h"
#include "foundation/data/json_asset_helper.h"

namespace halvek {

[[noreturn]] inline void ThrowMissingSettings(const std::string& name) {
    throw std::runtime_error("the settings asset " + name + " is not loaded");
}

/// The base of a settings asset that is loaded once and then reached from anywhere.
template <class T>
class TemplateSettings {
public:
    /// Throws while the asset is missing.
    static T& value() {
        if (!s_settings && !LoadSettings(s_settingPath)) ThrowMissingSettings(TypeOf<T>().name);
        return *s_settings;
    }

    static bool isLoaded() { return s_settings != nullptr; }

    static bool LoadSettings(const std::string& path) {
        s_settings = path.empty() ? nullptr : JsonAssetHelper::LoadFromJson<T>(path);
        return isLoaded();
    }

protected:
    static inline std::string s_settingPath;
    static inline std::shared_ptr<T> s_settings;
};

} // namespace halvek
