/*
 * Keeps one language's texts and banned words in static tables that the static lookups read. The
 * language kept in the preferences picks a CSV column; LoadLocalString fills the tables from that
 * column and sets the default font, and only then is onLanguage raised, so that handlers find the
 * new texts. Both kinds of table go through ReadColumn, which hands over unescaped cells row by
 * row. Lookups before the first load return the ids themselves and mask nothing.
 */
#include "framework/localization/string_localizer.h"

#include <algorithm>
#include <locale>

#include "engine/core/application.h"
#include "engine/storage/preferences.h"
#include "engine/text/utf8.h"
#include "foundation/data/csv_data.h"
#include "foundation/util/time_format.h"

namespace halvek {
namespace {

using Language = StringLocalizer::LANGUAGE;

constexpr std::string_view kTextIdColumn = "KEY_TEXT";

Language StoredLanguage() {
    return static_cast<Language>(
        Preferences::GetInt(StringLocalizer::PREFS_KEY_LANGUAGE, static_cast<int>(Language::NONE)));
}

void StoreLanguage(Language language) {
    Preferences::SetInt(StringLocalizer::PREFS_KEY_LANGUAGE, static_cast<int>(language));
}

Language DeviceLanguage() {
    switch (Application::systemLanguage()) {
        case SystemLanguage::Korean: return Language::KOREAN;
        case SystemLanguage::ChineseSimplified: return Language::CHINESE_SIMPLIFIED;
        // Chinese without a script counts as traditional.
        case SystemLanguage::Chinese:
        case SystemLanguage::ChineseTraditional: return Language::CHINESE_TRADITIONAL;
        default: return Language::ENGLISH;
    }
}

bool IsLanguageKorean() {
    return StringLocalizer::currentLanguage() == Language::KOREAN;
}

template <class T, std::size_t N>
std::optional<T> EntryFor(const std::array<T, N>& entries, Language language) {
    // NONE is -1 and turns into the largest size_t, so the one comparison rejects it along with
    // values past the end.
    const auto index = static_cast<std::size_t>(language);
    return index < N ? std::optional(entries[index]) : std::nullopt;
}

/// Calls `read(csv, row, cell)` with each row's unescaped cell of one column.
template <class Read>
bool ReadColumn(std::string_view data, std::string_view columnName, Read read) {
    CSVData csv;
    if (!csv.ParseCSV(data)) return false;
    const int column = csv.GetColumnIndex(columnName);
    for (int row = 1; row < csv.GetLineCount(); ++row) {
        // A row that throws is logged and left out, while the others still load and the result
        // stays true.
        try {
            read(csv, row, StringLocalizer::ParseEscape(csv.GetString(row, column).value_or("")));
        } catch (const std::exception& error) {
            Debug::LogErrorFormat("load row failed. table = [{0}], row = [{1}]\nerror = {2}", data, row,
                                  error.what());
        }
    }
    return true;
}

bool SameLetter(char32_t a, char32_t b) {
    // Built once, on the first call. It knows the lower case of letters beyond ASCII, so that É
    // matches é.
    static const std::locale unicode("C.UTF-8");
    return std::tolower(static_cast<wchar_t>(a), unicode) == std::tolower(static_cast<wchar_t>(b), unicode);
}

/// A mask is as long as its word is in UTF-16 units, in which a character beyond U+FFFF counts twice.
int MaskLength(const std::u32string& word) {
    // Two characters, one of them beyond U+FFFF, give 2 + 1 = 3.
    return static_cast<int>(std::ssize(word) +
                            std::ranges::count_if(word, [](char32_t c) { return c > 0xFFFF; }));
}

} // namespace

void StringLocalizer::Option::Describe(Fields<Option>& fields) {
    HALVEK_FIELDS(fields, m_eLanguage, m_font);
}

void StringLocalizer::Describe(Fields<StringLocalizer>& fields) {
    HALVEK_FIELDS(fields, m_textAsset, m_lstLangOptions, m_textBannedWord);
}

void StringLocalizer::OnAwake() {
    TimeFormat::isLanguageKorean.Add(IsLanguageKorean);
    const LANGUAGE language = currentLanguage();
    // Raised here without any change of language, for handlers added before the first load.
    if (LoadLocalString(language)) onLanguage.Call(language);
}

Language StringLocalizer::currentLanguage() {
    if (StoredLanguage() == LANGUAGE::NONE) StoreLanguage(DeviceLanguage());
    return StoredLanguage();
}

void StringLocalizer::SetCurrentLanguage(LANGUAGE language) {
    if (language == StoredLanguage()) return;
    const Ref<StringLocalizer> localizer = Instance();
    if (!localizer || !localizer->LoadLocalString(language)) return;
    // Stored only after a successful load, and before the event, because handlers may lead to
    // currentLanguage(), as the Korean check given to TimeFormat does.
    StoreLanguage(language);
    onLanguage.Call(language);
}

bool StringLocalizer::LoadLocalString(LANGUAGE language) {
    if (!m_textAsset.Get() || !ParseTable(m_textAsset->text, language)) return false;
    const Option* option = GetOption(language);
    // A language without an option or a font clears the default, and bound labels then go back to
    // their own font.
    SetCurrentDefaultFont(option ? option->font() : std::nullopt);
    // The result for the banned words is ignored: the language counts as loaded once its texts
    // are.
    if (m_textBannedWord.Get()) ParseBannedWord(m_textBannedWord->text, language);
    return true;
}

const StringLocalizer::Option* StringLocalizer::GetOption(LANGUAGE language) const {
    const auto found = std::ranges::find(m_lstLangOptions, language, &Option::language);
    return found == m_lstLangOptions.end() ? nullptr : &*found;
}

std::string StringLocalizer::GetLanguageName(LANGUAGE language) {
    return std::string(EntryFor(LANGUAGE_NAMES, language).value_or(""));
}

std::optional<std::string_view> StringLocalizer::GetLanguageTag(LANGUAGE language) {
    return EntryFor(LANGUAGE_TAG, language);
}

std::optional<CultureInfo> StringLocalizer::GetLanguageCultureInfo(LANGUAGE language) {
    return EntryFor(LANGUAGE_CULTURE, language);
}

std::string_view StringLocalizer::ColName(LANGUAGE language) {
    switch (language) {
        case LANGUAGE::KOREAN: return KOREAN_COL_NAME;
        case LANGUAGE::CHINESE_SIMPLIFIED: return CHINESE_SIMPLIFIED_COL_NAME;
        case LANGUAGE::CHINESE_TRADITIONAL: return CHINESE_TRADITIONAL_COL_NAME;
        default: return ENGLISH_COL_NAME;
    }
}

std::string StringLocalizer::GetLocalizedString(const std::string& szTextID) {
    const auto found = s_dicLocalStrings.find(szTextID);
    return found == s_dicLocalStrings.end() ? szTextID : found->second;
}

std::string StringLocalizer::ParseEscape(std::string text) {
    constexpr std::string_view kEscape = "\\n";
    // The search goes on from the break just written, which cannot start another match. The four
    // characters a, \, n, b become three.
    for (auto at = text.find(kEscape); at != text.npos; at = text.find(kEscape, at)) {
        text.replace(at, kEscape.size(), 1, '\n');
    }
    return text;
}

bool StringLocalizer::ParseTable(std::string_view szCSV, LANGUAGE language) {
    return ParseTable(szCSV, s_dicLocalStrings, ColName(language));
}

bool StringLocalizer::ParseTable(std::string_view szTableData, Table& table, std::string_view szColName) {
    table.clear();
    return ReadColumn(szTableData, szColName, [&](const CSVData& csv, int row, std::string text) {
        const std::string id = csv.GetString(row, kTextIdColumn).value_or("");
        // An empty cell shows its id, and a text equal to its id needs no entry, because
        // GetLocalizedString returns the id on a miss. An id with an escaped break differs from
        // its unescaped text and is stored. Where an id occurs twice, the first row stored wins.
        if (text.empty()) text = ParseEscape(id);
        if (!id.empty() && text != id) table.try_emplace(id, std::move(text));
    });
}

bool StringLocalizer::ParseBannedWord(std::string_view szCSV, LANGUAGE language) {
    return ParseBannedWord(szCSV, s_lstBannedWords, ColName(language));
}

bool StringLocalizer::ParseBannedWord(std::string_view szTableData, std::vector<std::string>& words,
                                      std::string_view szColName) {
    words.clear();
    // Empty cells are dropped by the same test.
    return ReadColumn(szTableData, szColName, [&](const CSVData&, int, std::string word) {
        // A word that is its own mask would be masked for ever.
        if (word.find_first_not_of(SUBSTITION_CHAR) != word.npos) words.push_back(std::move(word));
    });
}

std::string StringLocalizer::FilterBannedWord(std::string_view text) {
    // Works on whole characters, so that a replacement never cuts through a UTF-8 sequence.
    std::u32string letters = DecodeUtf8(text);
    for (const std::string& banned : s_lstBannedWords) {
        const std::u32string word = DecodeUtf8(banned);
        const std::u32string mask = DecodeUtf8(GetReplaceWord(MaskLength(word)));
        // Searches from the start after each replacement, and ends because a match always turns at
        // least one other character into the mask. With ab banned, xABab becomes x**ab and then
        // x****.
        while (const auto found = std::ranges::search(letters, word, SameLetter)) {
            letters.replace(found.begin(), found.end(), mask);
        }
    }
    return EncodeUtf8(letters);
}

std::string StringLocalizer::GetReplaceWord(int iLength) {
    // A negative length would otherwise become a huge size.
    return std::string(std::max(iLength, 0), SUBSTITION_CHAR);
}

} // namespace halvek
