#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "engine/resources/asset.h"
#include "engine/resources/text_asset.h"
#include "engine/text/text_style.h"
#include "foundation/events/event_ex.h"
#include "framework/core/mono_singleton.h"

namespace halvek {

/// The conventions of a language and region, known by their tag.
struct CultureInfo {
    std::string_view Name;
};

/// Holds the string table of the current language, and tells the game when the language changes.
class StringLocalizer : public MonoSingleton<StringLocalizer> {
public:
    enum class LANGUAGE { NONE = -1, KOREAN, ENGLISH, CHINESE_SIMPLIFIED, CHINESE_TRADITIONAL, JAPANESE };

    /// The font that bound texts take in one language.
    class Option {
    public:
        static void Describe(Fields<Option>& fields);

        LANGUAGE language() const { return m_eLanguage; }
        std::optional<FontFace> font() const { return m_font; }

    private:
        LANGUAGE m_eLanguage = LANGUAGE::NONE;
        std::optional<FontFace> m_font;
    };

    using Table = std::unordered_map<std::string, std::string>;

    static constexpr const char* PREFS_KEY_LANGUAGE = "PREFS_KEY_LANGUAGE";
    static constexpr char SUBSTITION_CHAR = '*';
    static constexpr std::string_view KOREAN_COL_NAME = "TEXT_KOR";
    static constexpr std::string_view ENGLISH_COL_NAME = "TEXT_ENG";
    static constexpr std::string_view CHINESE_SIMPLIFIED_COL_NAME = "TEXT_CHI_CAN";
    static constexpr std::string_view CHINESE_TRADITIONAL_COL_NAME = "TEXT_CHI_BUN";

    static constexpr std::array<std::string_view, 5> LANGUAGE_NAMES{"한국어", "ENGLISH", "简体中文",
                                                                    "繁體中文", "日本語"};
    static constexpr std::array<std::string_view, 5> LANGUAGE_TAG{"ko-KR", "en-US", "zh-CN", "zh-TW",
                                                                  "ja-JP"};
    static constexpr std::array<CultureInfo, 5> LANGUAGE_CULTURE{
        {{LANGUAGE_TAG[0]}, {LANGUAGE_TAG[1]}, {LANGUAGE_TAG[2]}, {LANGUAGE_TAG[3]}, {LANGUAGE_TAG[4]}}};

    /// Raised after a language's table has been loaded.
    static inline EventEx::Type<LANGUAGE> onLanguage;

    static void Describe(Fields<StringLocalizer>& fields);

    /// The stored choice. The first run takes the device's language, and stores it.
    static LANGUAGE currentLanguage();
    /// Nothing is stored or raised unless the language differs and its table loads.
    static void SetCurrentLanguage(LANGUAGE language);

    static std::optional<FontFace> currentDefaultFont() { return s_currentDefaultFont; }
    static void SetCurrentDefaultFont(std::optional<FontFace> font) { s_currentDefaultFont = font; }
    static std::optional<CultureInfo> currentCultureInfo() {
        return GetLanguageCultureInfo(currentLanguage());
    }

    /// These are empty for a value that is no language.
    static std::string GetLanguageName(LANGUAGE language);
    static std::optional<std::string_view> GetLanguageTag(LANGUAGE language);
    static std::optional<CultureInfo> GetLanguageCultureInfo(LANGUAGE language);

    /// The id itself when the table has no text for it.
    static std::string GetLocalizedString(const std::string& szTextID);

    /// Turns each backslash followed by n into a line break.
    static std::string ParseEscape(std::string text);

    /// Masks every banned word, in whatever letter case.
    static std::string FilterBannedWord(std::string_view text);
    static std::string GetReplaceWord(int iLength);

    /// Japanese reads the English column.
    static std::string_view ColName(LANGUAGE language);

    /// Each empties what it fills first, and returns false when the text is no table.
    static bool ParseTable(std::string_view szCSV, LANGUAGE language);
    static bool ParseTable(std::string_view szTableData, Table& table, std::string_view szColName);
    static bool ParseBannedWord(std::string_view szCSV, LANGUAGE language);
    static bool ParseBannedWord(std::string_view szTableData, std::vector<std::string>& words,
                                std::string_view szColName);

    /// Loads the tables and the font of a language, without storing the choice or telling anyone.
    bool LoadLocalString(LANGUAGE language);
    /// Null when the language has none.
    const Option* GetOption(LANGUAGE language) const;

protected:
    void OnAwake() override;

private:
    static inline Table s_dicLocalStrings;
    static inline std::vector<std::string> s_lstBannedWords;
    static inline std::optional<FontFace> s_currentDefaultFont;

    Asset<TextAsset> m_textAsset;
    std::vector<Option> m_lstLangOptions;
    Asset<TextAsset> m_textBannedWord;
};
HALVEK_ENUM(StringLocalizer::LANGUAGE, NONE, KOREAN, ENGLISH, CHINESE_SIMPLIFIED, CHINESE_TRADITIONAL,
            JAPANESE);

} // namespace halvek
