/*
 * Picks one of three languages from the system's preferred interface languages, with Russian when
 * none matches, and loads the program's translation catalogue from the resources for any language
 * but Russian. ProgramLanguage installs that catalogue, plus Qt's own translations for languages
 * other than English, into the application while it lives. translateThrough hands a catalogue to
 * the runtime's translate hook.
 */
#include "Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <array>

namespace fli {

namespace {

struct Spoken {
    Language language;
    const char* code;
};
constexpr std::array<Spoken, 3> kSpoken{{
    {Language::Russian, "ru"},
    {Language::Ukrainian, "uk"},
    {Language::English, "en"},
}};

} // namespace

// The person's order decides, not the table's: for ["de-DE", "uk-UA"], "de" matches nothing and
// "uk" gives Ukrainian; an empty list gives Russian.
Language chooseLanguage(const QStringList& uiLanguages) {
    for (const QString& wanted : uiLanguages) {
        // "uk", "uk-UA", "uk_UA", "uk-Cyrl-UA": the language is what stands before the
        // first separator.
        const QString language =
            wanted.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        for (const Spoken& s : kSpoken)
            if (language == QLatin1String(s.code)) return s.language;
    }
    return Language::Russian;
}

QString languageCode(Language language) {
    for (const Spoken& s : kSpoken)
        if (s.language == language) return QLatin1String(s.code);
    return QStringLiteral("ru");
}

std::unique_ptr<QTranslator> programCatalogue(Language language) {
    // Null means speak the Russian source texts, both for Russian and when the catalogue fails to
    // load.
    if (language == Language::Russian) return nullptr;
    auto catalogue = std::make_unique<QTranslator>();
    if (!catalogue->load(QStringLiteral(":/i18n/fli2011_") + languageCode(language)))
        return nullptr;
    return catalogue;
}

ProgramLanguage::ProgramLanguage(Language language) : programTexts_(programCatalogue(language)) {
    if (programTexts_) QCoreApplication::installTranslator(programTexts_.get());
    // Qt speaks English by itself.
    if (language != Language::English) {
        auto qt = std::make_unique<QTranslator>();
        // If Qt has no translation for this language, qtTexts_ stays null and Qt's own texts stay
        // English.
        if (qt->load(QStringLiteral("qtbase_") + languageCode(language),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            qtTexts_ = std::move(qt);
            QCoreApplication::installTranslator(qtTexts_.get());
        }
    }
}

// Removes in the reverse order of installing.
ProgramLanguage::~ProgramLanguage() {
    if (qtTexts_) QCoreApplication::removeTranslator(qtTexts_.get());
    if (programTexts_) QCoreApplication::removeTranslator(programTexts_.get());
}

void ProgramLanguage::speakThrough(Runtime& runtime) const {
    if (programTexts_) translateThrough(runtime, *programTexts_);
}

void translateThrough(Runtime& runtime, const QTranslator& catalogue) {
    runtime.setTranslate(
        [&catalogue](const char* context, const char* source, const char* disambiguation, int n) {
            return catalogue.translate(context, source, disambiguation, n).toStdString();
        });
}

} // namespace fli
