// Which language the program speaks, and that speaking it reaches Qt's own texts too.
#include "app/language/Language.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

namespace fli::test {
namespace {

// The first wanted entry whose language the program speaks decides, and nothing spoken means
// Russian. "EN_us" shows that case and an underscore do not matter, "de-DE" with "de" finds
// nothing, and "ukr" or "english" are not codes at all.
TEST(Language, TheFirstWantedLanguageThatTheProgramSpeaks) {
    struct Row {
        QStringList wanted;
        Language spoken;
    };
    const Row rows[] = {
        {{"uk", "uk-Cyrl-UA", "uk-UA"}, Language::Ukrainian}, // LANGUAGE=uk
        {{"uk-UA", "uk-Cyrl-UA", "uk"}, Language::Ukrainian}, // LANG=uk_UA.UTF-8
        {{"en-GB", "en-Latn-GB"}, Language::English},
        {{"EN_us"}, Language::English},
        {{"ru", "ru-Cyrl-RU", "ru-RU", "en", "en-US"}, Language::Russian}, // LANGUAGE=ru:en
        {{"de", "de-DE", "en", "en-US"}, Language::English},               // LANGUAGE=de:en
        {{"de-DE", "de"}, Language::Russian},
        {{"C"}, Language::Russian}, // LANG=C, LANG=POSIX, LC_ALL=C
        {{}, Language::Russian},
        {{"ukr", "english"}, Language::Russian}, // not language codes at all
    };
    for (const Row& row : rows)
        EXPECT_EQ(chooseLanguage(row.wanted), row.spoken) << row.wanted.join(',').toStdString();
}

TEST(Language, QtsOwnButtonsSpeakTheProgramsLanguage) {
    struct Row {
        Language language;
        const char* cancel;
    };
    for (const Row& row : {Row{Language::Russian, "Отмена"}, Row{Language::Ukrainian, "Скасувати"},
                           Row{Language::English, "Cancel"}}) {
        // While this object lives, Qt's own texts, such as the platform theme's "Cancel", come out
        // in the chosen language.
        const ProgramLanguage language(row.language);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"),
                  QString::fromUtf8(row.cancel))
            << languageCode(row.language).toStdString();
    }
    // Gone with the object: the program speaks Russian again.
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "График"), QString::fromUtf8("График"));
}

TEST(Language, EveryCatalogueTheProgramSpeaksIsCarriedInside) {
    // Russian needs no catalogue because the texts are written in it; each other language's
    // catalogue is not empty, and its language starts with that language's two-letter code.
    EXPECT_EQ(programCatalogue(Language::Russian), nullptr) << "Russian is the source";
    for (const Language language : {Language::Ukrainian, Language::English}) {
        const std::unique_ptr<QTranslator> catalogue = programCatalogue(language);
        ASSERT_NE(catalogue, nullptr) << languageCode(language).toStdString();
        EXPECT_FALSE(catalogue->isEmpty());
        EXPECT_EQ(catalogue->language().left(2), languageCode(language));
    }
}

} // namespace
} // namespace fli::test
