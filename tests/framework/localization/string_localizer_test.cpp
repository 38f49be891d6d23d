/*
 * Checks how StringLocalizer settles on a language, looks ids up in a CSV table, redraws bound
 * labels and masks banned words, and how TextLanguage picks a text out of a small JSON object. A
 * test first puts a table in place if it needs its own, then builds the localizer, and after that
 * reads results through static calls or a label. The language, the stored preferences and the
 * system locale are reached statically, so the fixture restores what it changed when a test ends.
 */
#include "framework/localization/string_localizer.h"

#include "engine/core/application.h"
#include "engine/storage/preferences.h"
#include "foundation/util/time_format.h"
#include "framework/framework_types.h"
#include "framework/localization/text_ex.h"
#include "framework/localization/text_language.h"
#include "support/engine_test.h"

namespace halvek {
namespace {

using enum StringLocalizer::LANGUAGE;

class StringLocalizerTest : public EngineTest {
protected:
    StringLocalizerTest() {
        RegisterFrameworkTypes();
        MountBakedContent();
    }
    ~StringLocalizerTest() override {
        Preferences::Close();
        Application::SetSystemLocale("");
    }

    static void StartLocalizer() { Build(R"({"base": "System/StringLocalizer"})"); }
    // The rows have to be in place before the localizer is built. They follow the column order of
    // the header, so "A,,first,," has no Korean text and "first" as its English one.
    static void StartLocalizerWith(std::string rows) {
        Resources::Put("data/StringTable.csv",
                       "KEY_TEXT,TEXT_KOR,TEXT_ENG,TEXT_CHI_CAN,TEXT_CHI_BUN\r\n" + rows);
        StartLocalizer();
    }
};

TEST_F(StringLocalizerTest, TheFirstRunTakesTheDevicesLanguageAndKeepsIt) {
    const std::pair<const char*, StringLocalizer::LANGUAGE> cases[] = {
        {"ko_KR.UTF-8", KOREAN},
        {"kok_IN", ENGLISH},
        {"ja_JP", ENGLISH},
        {"zh_CN.UTF-8", CHINESE_SIMPLIFIED},
        {"zh_TW", CHINESE_TRADITIONAL},
        {"zh", CHINESE_TRADITIONAL},
    };
    // Each round starts without a stored choice, so the first read has to go by the locale. The
    // second read, under "ko", must repeat the first answer. "kok_IN" shows that a language code
    // merely beginning with "ko" does not count as Korean.
    for (const auto& [locale, language] : cases) {
        Preferences::DeleteAll();
        Application::SetSystemLocale(locale);
        EXPECT_EQ(StringLocalizer::currentLanguage(), language) << locale;
        Application::SetSystemLocale("ko");
        EXPECT_EQ(StringLocalizer::currentLanguage(), language) << locale;
    }
}

TEST_F(StringLocalizerTest, ABoundTextRedrawsOnAChangeOfLanguage) {
    StartLocalizer();
    const Ref<Label> label =
        Build(R"({"RectTransform": {}, "Label": {"text": "TXT_MONDAY"}, "UILocalizedText": {}})")
            ->GetComponent<Label>();
    EXPECT_EQ(label->text(), "TXT_MONDAY");
    RunFrames();
    EXPECT_EQ(label->text(), "Monday");

    const std::tuple<StringLocalizer::LANGUAGE, const char*, FontFace> cases[] = {
        {CHINESE_TRADITIONAL, "星期一", FontFace::TraditionalChinese},
        {KOREAN, "월요일", FontFace::Korean},
        {JAPANESE, "Monday", FontFace::Korean},
    };
    // No frame runs between the change and the checks, so the label must be redrawn within
    // SetCurrentLanguage itself. Japanese falls back to the English text.
    for (const auto& [language, text, font] : cases) {
        StringLocalizer::SetCurrentLanguage(language);
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->font(), font);
        EXPECT_EQ(TimeFormat::isLanguageKorean.Call(), language == KOREAN);
    }
}

TEST_F(StringLocalizerTest, TheFirstRowOfAnIdWinsAndGapsShowTheId) {
    // The table holds a backslash followed by n, which comes out as a line break, even where a gap
    // makes the id itself the text. The quotes keep the comma inside the text of F.
    StartLocalizerWith("A,,first\\nline,,\r\nA,,second,,\r\nno\\ntext,,,,\r\nF,,\"[{0}], twice {0}\",,\r\n");
    EXPECT_EQ(StringLocalizer::GetLocalizedString("A"), "first\nline");
    EXPECT_EQ(StringLocalizer::GetLocalizedString("no\\ntext"), "no\ntext");
    EXPECT_EQ(StringLocalizer::GetLocalizedString("unknown"), "unknown");

    const Ref<Label> label = Build(R"({"RectTransform": {}, "Label": {}})")->GetComponent<Label>();
    // "B" has no row and so stands for itself, and both places in the format of F take it.
    TextEx::SetLocalizedTextFormat(label, "B", "F");
    RunFrames();
    EXPECT_EQ(label->text(), "[B], twice B");
    TextEx::SetLocalizedTextOneLine(label, "A");
    EXPECT_EQ(label->text(), "firstline");
    // A cleared label must also lose its binding, or the change of language below would bring text
    // back.
    TextEx::ClearText(label);
    StringLocalizer::SetCurrentLanguage(KOREAN);
    EXPECT_EQ(label->text(), "");
}

TEST_F(StringLocalizerTest, ALanguageWhoseTableDoesNotLoadIsNotChosen) {
    Resources::Put("data/StringTable.csv", "");
    StartLocalizer();
    StringLocalizer::SetCurrentLanguage(KOREAN);
    EXPECT_EQ(StringLocalizer::currentLanguage(), ENGLISH);
}

TEST_F(StringLocalizerTest, BannedWordsAreMaskedInAnyCaseAndAWordOfStarsIsSkipped) {
    StartLocalizer();
    EXPECT_EQ(StringLocalizer::FilterBannedWord("Damn it"), "**** it");
    // The mask has one star for each UTF-16 unit, not for each byte or character: "바보" takes six
    // bytes in UTF-8 but gets two stars, and the single emoji also gets two.
    StringLocalizer::ParseBannedWord("TEXT_ENG\r\n**\r\néh\r\n바보\r\n💩\r\n", ENGLISH);
    EXPECT_EQ(StringLocalizer::FilterBannedWord("ÉH, éh! 바보야 💩"), "**, **! **야 **");
}

TEST(TextLanguage, PicksAMemberAndPassesOtherTextThrough) {
    const std::string both = R"({"kor": "안녕", "eng": "Hello"})";
    EXPECT_EQ(TextLanguage::GetText(KOREAN, both), "안녕");
    EXPECT_EQ(TextLanguage::GetText(CHINESE_SIMPLIFIED, both), "Hello");
    EXPECT_EQ(TextLanguage::GetText(KOREAN, R"({"eng": "Hello"})"), "");
    // "42" and "null" are valid JSON but not objects, so they count as plain text and come back
    // unchanged.
    for (const char* plain : {"Hello {0}", "42", "null", ""})
        EXPECT_EQ(TextLanguage::GetText(KOREAN, plain), plain);
}

} // namespace
} // namespace halvek
