#pragma once

#include <string>
#include <string_view>

namespace halvek {

/// The device's language, as far as the game tells them apart.
enum class SystemLanguage { Other, Korean, Japanese, Chinese, ChineseSimplified, ChineseTraditional };

/// Facts about the device that the app hands in at start-up.
class Application {
public:
    static SystemLanguage systemLanguage() { return s_language; }
    /// Takes a locale name such as "ko_KR.UTF-8" or "zh-Hant".
    static void SetSystemLocale(std::string_view locale);
    /// The locale of the user's messages, as the environment names it.
    static std::string EnvironmentLocale();

    /// The folder of the player's data.
    static std::string persistentDataPath();
    static void SetPersistentDataPath(std::string path);

    /// The settings under "application".
    static std::string version();
    static std::string identifier();

    /// Hands an address to the operating system.
    static void OpenURL(const std::string& url);

private:
    static inline SystemLanguage s_language = SystemLanguage::Other;
};

} // namespace halvek
