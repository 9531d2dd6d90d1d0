// The languages the program speaks: Russian, in which it is written, and the catalogues it
// carries. The desktop's wish decides, as for every Qt program: LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG, most wanted first.
#pragma once

#include "runtime/Runtime.h"

#include <QString>
#include <QStringList>

#include <memory>

class QTranslator;

namespace fli {

enum class Language { Russian, Ukrainian, English };

// The first of `uiLanguages` (as QLocale::uiLanguages gives them, most wanted first) that
// the program speaks: "uk-UA" and "uk" give Ukrainian, "en-GB" English. Others ("de", "C")
// are passed over; with none left the program speaks Russian, its own language.
Language chooseLanguage(const QStringList& uiLanguages);
// "ru", "uk", "en".
QString languageCode(Language language);

// The catalogue of the program's own texts in `language`, from the program's resources;
// null for Russian, which needs none.
std::unique_ptr<QTranslator> programCatalogue(Language language);

// The person's language in place for the whole program while this object lives: the
// program's catalogue and Qt's own (the dialogs' buttons), installed on the application.
class ProgramLanguage {
public:
    explicit ProgramLanguage(Language language);
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

    // The runtime's texts from the same catalogue as every widget's, while this object
    // lives; Russian needs none.
    void speakThrough(Runtime& runtime) const;

private:
    std::unique_ptr<QTranslator> programTexts_;
    std::unique_ptr<QTranslator> qtTexts_;
};

// The runtime's texts from `catalogue`: the calculator's through its ProgramLanguage, the
// command-line tool's, which has no application object, directly. The catalogue must
// outlive the runtime's use of it.
void translateThrough(Runtime& runtime, const QTranslator& catalogue);

} // namespace fli
