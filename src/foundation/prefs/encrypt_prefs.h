#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "foundation/util/bytes.h"

namespace halvek {

/// Typed values in the preference store, with name and value encrypted and a type tag behind the value.
///
/// An entry that is absent, has another tag or is not Base64 reads as the default. One that does not
/// decrypt throws, so that damage is never taken for a new player.
class EncryptPrefs {
public:
    static constexpr std::string_view ENCRYPTPREFS_SETTING_FILE = "encryptprefs";
    static constexpr std::string_view FLOAT_POSTFIX = "!F";
    static constexpr std::string_view INT_POSTFIX = "!I";
    static constexpr std::string_view STRING_POSTFIX = "!S";
    static constexpr std::string_view DOUBLE_POSTFIX = "!D";
    static constexpr std::string_view LONG_POSTFIX = "!L";
    static constexpr std::string_view BOOL_POSTFIX = "!B";
    static constexpr std::string_view SHORT_POSTFIX = "!s";

    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static double GetDouble(const std::string& key, double defaultValue = 0);
    static std::int64_t GetLong(const std::string& key, std::int64_t defaultValue = 0);
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static std::int16_t GetShort(const std::string& key, std::int16_t defaultValue = 0);
    static std::string GetString(const std::string& key, const std::string& defaultValue = {});

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetDouble(const std::string& key, double value);
    static void SetLong(const std::string& key, std::int64_t value);
    static void SetBool(const std::string& key, bool value);
    static void SetShort(const std::string& key, std::int16_t value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    /// Empties the whole preference store, the plain entries too.
    static void DeleteAll();
    static void Save();

    /// Moves on whenever a read could give another answer than before: at a change of the store, or of the
    /// settings, whose key enciphers names and values.
    static std::uint64_t ChangeCount();

    /// The name under which the preference store holds an entry.
    static std::string EncryptKey(const std::string& key);

private:
    template <class T>
    static T Get(const std::string& key, std::string_view postfix, const T& defaultValue);
    template <class T>
    static void Set(const std::string& key, std::string_view postfix, const T& value);

    static std::optional<Bytes> GetEncryptedData(std::string_view encrypted, std::string_view postfix);
    static Bytes LoadVector();
};

} // namespace halvek
