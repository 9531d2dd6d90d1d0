// The calculator in each language it speaks, built and used as a person does: every text
// a person reads comes from the catalogue, every text fits its control at scale 1 and 2,
// and the numbers are the same in every language.
#include "app/language/Language.h"
#include "SchemeFixture.h"
#include "runtime/Cp1251.h"
#include "runtime/Runtime.h"
#include "runtime/containers/Container.h"
#include "runtime/elements/PlanSummary.h"
#include "runtime/elements/THIPlanRecord.h"
#include "schemes/hiChildFormEx_1F79340.h"
#include "schemes/hiChildFormEx_1F79CE0.h"
#include "schemes/hiChildPanelEx_1F794A0.h"
#include "schemes/hiChildPanelEx_1F79550.h"
#include "schemes/hiMainForm_1F07830.h"
#include "support/MessageBoxCapture.h"
#include "support/SaveDialog.h"
#include "support/Typing.h"
#include "widgets/controls/THIEdit.h"
#include "widgets/controls/THIImgBtn.h"
#include "widgets/controls/THILabel.h"
#include "widgets/controls/ThiStringTableMT.h"
#include "widgets/forms/THIHelpWindow.h"
#include "widgets/forms/THIMainForm.h"
#include "widgets/pictures/ProgramPictures.h"
#include "widgets/print/THIPlanPrint.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fli::test {
namespace {

// The calculator started in `language`, as the program starts it: the catalogues installed
// first, then the runtime's texts taken from them, then the scheme.
class Calculator {
public:
    explicit Calculator(Language language) : language_(language) {
        captureMessageBoxes(runtime, boxes);
        translateThroughApplication(runtime);
        scheme = std::make_unique<TClassMainForm_1F07830>(runtime);
        scheme->run();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(scheme->mainForm().widget()));
    }
    ~Calculator() {
        if (!scheme->mainForm().closed()) scheme->mainForm().close();
        scheme.reset();
    }
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    QLineEdit* sumEdit() const { return scheme->sumBox().edit(); }
    QLineEdit* bonusSumEdit() const {
        return scheme->bonusContainer().scheme().bonusSumBox().edit();
    }

    // Types `keys` at the end of `edit`.
    static void type(QLineEdit* edit, const char* keys) {
        edit->setFocus();
        edit->end(false);
        typeKeys(edit, QString::fromUtf8(keys));
    }

    std::vector<std::string> rows() const { return planRows(scheme->table()); }
    std::string bonusLine() const {
        return cp1251ToUtf8(scheme->bonusContainer().scheme().bonusLine().shownCaption());
    }

    // The windows a person may see: the main window, the chart, About and, once F1 has
    // been pressed, the help.
    std::vector<QWidget*> windows() const {
        std::vector<QWidget*> out{scheme->mainForm().widget(),
                                  scheme->chartContainer().scheme().window().widget(),
                                  scheme->aboutContainer().scheme().window().widget()};
        if (QWidget* help = scheme->helpWindow().widget()) out.push_back(help);
        return out;
    }

private:
    ProgramLanguage language_; // outlives the scheme, as in the program

public:
    Runtime runtime;
    std::vector<CapturedBox> boxes;
    std::unique_ptr<TClassMainForm_1F07830> scheme;
};

// One text a person reads: where it stands and what it says.
struct Shown {
    std::string where;
    QString text;
};

void collect(std::vector<Shown>& out, const std::string& where, const QString& text) {
    if (!text.isEmpty()) out.push_back({where, text});
}

// Every text of the calculator's windows, in the order the controls were made: titles,
// captions, tool tips, accessible names, menu items, the table's header, the manual.
std::vector<Shown> textsOf(const Calculator& c) {
    std::vector<Shown> out;
    for (QWidget* window : c.windows()) {
        const std::string w = window->windowTitle().toStdString();
        collect(out, w + " title", window->windowTitle());
        for (QWidget* widget : window->findChildren<QWidget*>()) {
            const std::string at = w + " / " + widget->metaObject()->className() + " " +
                                   widget->accessibleName().toStdString();
            if (auto* label = qobject_cast<QLabel*>(widget)) collect(out, at, label->text());
            if (auto* button = qobject_cast<QAbstractButton*>(widget))
                collect(out, at, button->text());
            if (auto* browser = qobject_cast<QTextBrowser*>(widget))
                collect(out, at, browser->toPlainText());
            collect(out, at + " name", widget->accessibleName());
            collect(out, at + " tip", widget->toolTip());
        }
        for (QAction* action : window->findChildren<QAction*>())
            collect(out, w + " action", action->text());
    }
    QAbstractItemModel* model = c.scheme->table().view()->model();
    for (int col = 0; col < model->columnCount(); ++col)
        collect(out, "table header", model->headerData(col, Qt::Horizontal).toString());
    return out;
}

bool hasCyrillic(const QString& text) {
    for (const QChar ch : text)
        if (ch.script() == QChar::Script_Cyrillic) return true;
    return false;
}

// Ukrainian has none of these letters; Russian has none of і ї є ґ.
bool hasRussianOnlyLetters(const QString& text) {
    for (const QChar ch : text.toLower())
        if (QStringView(u"ыэъё").contains(ch)) return true;
    return false;
}

// The words that Ukrainian writes as Russian does.
const QStringList kSameInUkrainian = {"РУБ", "Логотип", "Валюта ", "Бонус на 0"};

// A calculator with every window's texts made: a refusal said, the help opened.
void showEverything(Calculator& c) {
    Calculator::type(c.sumEdit(), "x"); // "Только цифры" under the box
    QTest::keyClick(c.sumEdit(), Qt::Key_F1);
    EXPECT_NE(c.scheme->helpWindow().widget(), nullptr);
}

TEST(Languages, EveryTextIsTheCataloguesAndTheNumbersStayTheSame) {
    std::vector<Shown> russian;
    std::vector<std::string> russianRows;
    {
        Calculator c(Language::Russian);
        showEverything(c);
        russian = textsOf(c);
        Calculator::type(c.sumEdit(), "1000");
        russianRows = c.rows();
    }
    ASSERT_EQ(russianRows.size(), 12u);
    EXPECT_EQ(russianRows[0], "1;1.450;");
    for (const Language language : {Language::Ukrainian, Language::English}) {
        SCOPED_TRACE(languageCode(language).toStdString());
        Calculator c(language);
        showEverything(c);
        const std::vector<Shown> texts = textsOf(c);
        ASSERT_EQ(texts.size(), russian.size());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            const QString& source = russian[i].text;
            const QString& shown = texts[i].text;
            if (!hasCyrillic(source)) continue; // "!", "45%", "$": the same everywhere
            const std::string trace =
                russian[i].where + ": " + source.toStdString() + " -> " + shown.toStdString();
            if (language == Language::English) {
                EXPECT_FALSE(hasCyrillic(shown)) << trace;
            } else {
                EXPECT_FALSE(hasRussianOnlyLetters(shown)) << trace;
                if (shown == source) {
                    EXPECT_TRUE(kSameInUkrainian.contains(source)) << trace;
                }
            }
        }
        Calculator::type(c.sumEdit(), "1000");
        EXPECT_EQ(c.rows(), russianRows) << "amounts are written the calculator's way";
    }
}

// What a person reads in each language where the calculator puts words around numbers.
struct Sayings {
    Language language;
    const char* bonus;         // the bonus sentence for 1000 at 25 %, no currency picked
    const char* tooLarge;      // the sentence for a total beyond 2.147.483.647
    const char* boxCaption;    // a save that failed
    const char* boxReason;     // ... because the name is a folder's
    const char* title;         // the printed plan's head
    const char* percentLine;   //
    const char* summaryResult; //
    const char* tip;           // the read-out's tool tip
};

const Sayings kSayings[] = {
    {Language::Russian, "Бонус на 250 ", "Итог слишком велик", "Файл не сохранён",
     "Это имя папки, а не файла.", "ФЛИ-2011: план вклада",
     "Процент: 45% в месяц (эффективная ставка 8.538,1 % годовых)", "Итог через 12 мес.: 86.381",
     "Итог за 12 мес.: 86.381, доход 85.381"},
    {Language::Ukrainian, "Бонус на 250 ", "Підсумок завеликий", "Файл не збережено",
     "Це ім’я теки, а не файлу.", "ФЛІ-2011: план вкладу",
     "Відсоток: 45% на місяць (ефективна ставка 8\u00A0538,1 % річних)",
     "Підсумок через 12 місяців: 86.381", "Підсумок за 12 місяців: 86.381, дохід 85.381"},
    {Language::English, "Bonus: 250 ", "Total too large", "File not saved",
     "This is the name of a folder, not of a file.", "FLI-2011: deposit plan",
     "Rate: 45% per month (effective annual rate 8,538.1%)", "Total after 12 months: 86.381",
     "Total after 12 months: 86.381, income 85.381"},
};

TEST(Languages, SentencesBoxesAndThePrintedHeadReadInTheLanguage) {
    for (const Sayings& say : kSayings) {
        SCOPED_TRACE(languageCode(say.language).toStdString());
        Calculator c(say.language);
        Calculator::type(c.sumEdit(), "1000");
        EXPECT_EQ(cp1251ToUtf8(planTip(c.scheme->planRecord().facts(), c.runtime)), say.tip);

        const PlanDocument doc = c.scheme->planPrint().document();
        EXPECT_EQ(doc.title.toStdString(), say.title);
        ASSERT_GE(doc.inputLines.size(), 2u);
        EXPECT_EQ(doc.inputLines[1].toStdString(), say.percentLine);
        ASSERT_GE(doc.summaryLines.size(), 2u);
        EXPECT_EQ(doc.summaryLines[1].toStdString(), say.summaryResult);

        // The folder itself as the file's name: the save fails and says why.
        QTemporaryDir folder;
        SaveDialog dialog(c.runtime);
        dialog.answer = folder.path();
        QTest::keyClick(c.sumEdit(), Qt::Key_S, Qt::ControlModifier);
        ASSERT_EQ(c.boxes.size(), 1u);
        EXPECT_EQ(c.boxes[0].caption, say.boxCaption);
        EXPECT_NE(c.boxes[0].text.find(say.boxReason), std::string::npos) << c.boxes[0].text;

        Calculator::type(c.bonusSumEdit(), "1000");
        EXPECT_EQ(c.bonusLine(), say.bonus);
        Calculator::type(c.bonusSumEdit(), "0000000");
        EXPECT_EQ(c.bonusLine(), say.tooLarge);
    }
}

// The logo is a picture made at build time, once in every language: the button shows the
// one whose words are the catalogue's, pixel for pixel as the painter draws them.
TEST(Languages, TheLogoSpeaksTheLanguageToo) {
    for (const Language language : {Language::Russian, Language::Ukrainian, Language::English}) {
        SCOPED_TRACE(languageCode(language).toStdString());
        Calculator c(language);
        const LogoWords words{QCoreApplication::translate("Logo", kLogoName),
                              QCoreApplication::translate("Logo", kLogoSubtitle)};
        EXPECT_EQ(words.name == QString::fromUtf8(kLogoName), language == Language::Russian);
        const THIImgBtn& logo = c.scheme->logoButton();
        const std::pair<const QPixmap*, LogoState> states[] = {
            {&logo.imageNormal, LogoState::Normal},
            {&logo.imageHover, LogoState::Hover},
            {&logo.imagePressed, LogoState::Pressed}};
        for (const auto& [image, state] : states)
            EXPECT_EQ(image->toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                      paintLogo(state, words));
    }
}

// --- Every text fits its control ----------------------------------------------------------

// The room a control gives its text, as the style lays it out; an invalid rect when the
// control holds no text of its own.
QRect textRoom(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
        return button->style()->subElementRect(radio ? QStyle::SE_RadioButtonContents
                                                     : QStyle::SE_PushButtonContents,
                                               &option, button);
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->contentsRect();
    return {};
}

QString shownText(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget))
        return label->textFormat() == Qt::RichText ? QString() : label->text();
    return {};
}

// Each captioned control of `window` against its room: the text's advance (its lines'
// height for a label that wraps) within the control, and the control within its parent
// and clear of the controls beside it.
void expectEveryTextFits(QWidget* window, const std::string& language) {
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QString text = shownText(widget);
        if (text.isEmpty() || !widget->isVisibleTo(window)) continue;
        const QRect room = textRoom(widget);
        const QFontMetrics metrics(widget->font());
        const std::string trace =
            language + " " + window->windowTitle().toStdString() + ": " + text.toStdString();
        auto* label = qobject_cast<QLabel*>(widget);
        if (label && label->wordWrap()) {
            const QRect needed =
                metrics.boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, text);
            EXPECT_LE(needed.height(), room.height()) << trace;
        } else {
            for (const QString& line : text.split(QLatin1Char('\n')))
                EXPECT_LE(metrics.horizontalAdvance(line), room.width()) << trace;
        }
        QWidget* parent = widget->parentWidget();
        // A popup's controls belong to another window than this one.
        const bool otherWindow = parent && parent->isWindow() && parent != window;
        if (!parent || otherWindow || !parent->isVisibleTo(window)) continue;
        EXPECT_TRUE(parent->rect().contains(widget->geometry())) << trace;
        for (QWidget* other : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == widget || !other->isVisibleTo(window) || other->isWindow()) continue;
            // A caption and the box it names stand side by side; a panel framing them is
            // no neighbour.
            if (other->geometry().contains(widget->geometry())) continue;
            if (widget->geometry().contains(other->geometry())) continue;
            EXPECT_FALSE(widget->geometry().intersects(other->geometry()))
                << trace << " runs into " << other->metaObject()->className() << " "
                << other->accessibleName().toStdString();
        }
    }
}

// The table's column captions within their columns, and the columns within the view: no
// caption is cut, and an empty table needs no scroll bar (amounts widen their column
// later, as they must).
void expectTheHeaderFits(const Calculator& c, const std::string& language) {
    QTableView* view = c.scheme->table().view();
    QHeaderView* header = view->horizontalHeader();
    int total = 0;
    for (int col = 0; col < header->count(); ++col) {
        EXPECT_LE(header->sectionSizeHint(col), header->sectionSize(col)) << language << " " << col;
        total += header->sectionSize(col);
    }
    EXPECT_LE(total, view->viewport()->width()) << language;
}

TEST(LanguageFit, EveryTextFitsItsControl) {
    for (const Language language : {Language::Russian, Language::Ukrainian, Language::English}) {
        const std::string code = languageCode(language).toStdString();
        Calculator c(language);
        expectTheHeaderFits(c, code);
        Calculator::type(c.sumEdit(), "1000");
        // The longest words the bonus line says: a sentence for a large bonus, and the
        // too-large words.
        Calculator::type(c.bonusSumEdit(), "1000000");
        for (QWidget* window : c.windows())
            expectEveryTextFits(window, code + " bonus " + c.bonusLine());
        Calculator::type(c.bonusSumEdit(), "0000");
        expectEveryTextFits(c.scheme->mainForm().widget(), code + " " + c.bonusLine());
    }
}

TEST(LanguageFit, EveryTextFitsItsControlAtScaleTwo) {
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) GTEST_SKIP() << "this is the child";
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_SCALE_FACTOR", "2");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=LanguageFit.EveryTextFitsItsControl"});
    ASSERT_TRUE(child.waitForFinished(120000));
    EXPECT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
}

} // namespace
} // namespace fli::test
