/*
 * Holds the device's language and data folder, reads the app's version and identifier from the
 * settings, and passes addresses to the system shell if there is one.
 */
#include "engine/core/application.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/service.h"
#include "engine/online/system_shell.h"
#include "engine/storage/settings.h"

namespace halvek {
namespace {

std::string& DataPath() {
    // The working directory, until the app sets a folder.
    static std::string path = ".";
    return path;
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
    // Without a separator the whole name is the language.
    const std::string_view language = locale.substr(0, locale.find_first_of("_-.@"));
    if (language == "ko") return SystemLanguage::Korean;
    if (language == "ja") return SystemLanguage::Japanese;
    if (language != "zh") return SystemLanguage::Other;

    const auto names = [locale](std::initializer_list<std::string_view> parts) {
        return std::ranges::any_of(parts,
                                   [&](std::string_view part) { return locale.find(part) != locale.npos; });
    };
    // A script outranks a region, so the order of these tests matters: "zh-Hant-CN" is traditional
    // and "zh-Hans-HK" simplified. The region decides only when no script is named, as in
    // "zh_TW.UTF-8", and plain "zh" stays Chinese.
    if (names({"Hant"})) return SystemLanguage::ChineseTraditional;
    if (names({"Hans", "CN", "SG"})) return SystemLanguage::ChineseSimplified;
    return names({"TW", "HK", "MO"}) ? SystemLanguage::ChineseTraditional : SystemLanguage::Chinese;
}

} // namespace

void Application::SetSystemLocale(std::string_view locale) {
    s_language = LanguageOfLocale(locale);
}

std::string Application::EnvironmentLocale() {
    // The order is that of POSIX, where LC_ALL overrides the others. A variable set to the empty
    // text counts as unset, and the search goes on.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) return value;
    }
    return {};
}

std::string Application::persistentDataPath() {
    return DataPath();
}

void Application::SetPersistentDataPath(std::string path) {
    DataPath() = std::move(path);
}

std::string Application::version() {
    return Settings::GetString("application.version");
}

std::string Application::identifier() {
    return Settings::GetString("application.identifier");
}

void Application::OpenURL(const std::string& url) {
    if (SystemShell* shell = Service<SystemShell>::Find()) shell->OpenUrl(url);
}

} // namespace halvek
