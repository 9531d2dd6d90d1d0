#include "Language.h"

#include "runtime/Cp1251.h"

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

std::string runtimeText(const QString& text) {
    return utf8ToCp1251(text.toStdString());
}

} // namespace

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
        if (qt->load(QStringLiteral("qtbase_") + languageCode(language),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            qtTexts_ = std::move(qt);
            QCoreApplication::installTranslator(qtTexts_.get());
        }
    }
}

ProgramLanguage::~ProgramLanguage() {
    if (qtTexts_) QCoreApplication::removeTranslator(qtTexts_.get());
    if (programTexts_) QCoreApplication::removeTranslator(programTexts_.get());
}

void translateThroughApplication(Runtime& runtime) {
    runtime.setTranslate(
        [](const char* context, const char* source, const char* disambiguation, int n) {
            return runtimeText(QCoreApplication::translate(context, source, disambiguation, n));
        });
}

void translateThrough(Runtime& runtime, const QTranslator& catalogue) {
    runtime.setTranslate(
        [&catalogue](const char* context, const char* source, const char* disambiguation, int n) {
            QString text = catalogue.translate(context, source, disambiguation, n);
            if (text.isEmpty()) text = QString::fromUtf8(source);
            // As QCoreApplication::translate does it.
            if (n >= 0) text.replace(QLatin1String("%n"), QString::number(n));
            return runtimeText(text);
        });
}

} // namespace fli
