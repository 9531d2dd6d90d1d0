// The calculator in each language it speaks, built and used as a person does: every text
// a person reads comes from the catalogue, every text fits its control at scale 1 and 2,
// and every number is the same number, written in the reader's own style.
#include "app/language/Language.h"
#include "SchemeFixture.h"
#include "runtime/Cp1251.h"
#include "runtime/Runtime.h"
#include "runtime/containers/Container.h"
#include "runtime/elements/PlanSummary.h"
#include "runtime/elements/THIPlanRecord.h"
#include "schemes/AboutWindow.h"
#include "schemes/BonusPanel.h"
#include "schemes/CalculatorScheme.h"
#include "schemes/ChartWindow.h"
#include "schemes/LedPanel.h"
#include "support/MessageBoxCapture.h"
#include "support/PdfTools.h"
#include "support/SaveDialog.h"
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
#include <QApplication>
#include <QClipboard>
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

#include <algorithm>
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
        language_.speakThrough(runtime);
        scheme = std::make_unique<CalculatorScheme>(runtime);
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
    std::unique_ptr<CalculatorScheme> scheme;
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
    type(c.sumEdit(), "x"); // "Только цифры" under the box
    QTest::keyClick(c.sumEdit(), Qt::Key_F1);
    EXPECT_NE(c.scheme->helpWindow().widget(), nullptr);
}

// The digits of a text, without the marks between them: the same amounts in every style.
std::string digitsOf(const std::string& text) {
    std::string digits;
    for (const char ch : text)
        if ((ch >= '0' && ch <= '9') || ch == ';') digits += ch;
    return digits;
}

TEST(Languages, EveryTextIsTheCataloguesAndTheAmountsTheSame) {
    std::vector<Shown> russian;
    std::vector<std::string> russianRows;
    {
        Calculator c(Language::Russian);
        showEverything(c);
        russian = textsOf(c);
        type(c.sumEdit(), "1000");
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
        type(c.sumEdit(), "1000");
        const std::vector<std::string> rows = c.rows();
        ASSERT_EQ(rows.size(), russianRows.size());
        for (std::size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(digitsOf(rows[i]), digitsOf(russianRows[i])) << rows[i];
    }
}

// --- Numbers in the reader's style ---------------------------------------------------------

// A plan the calculator shows after typing `sum` (and, in the bonus panel, `bonusSum` at
// the panel's 25 %) with the term and percentage it starts with: 45 % for 12 months.
struct Plan {
    const char* sum;
    const char* bonusSum;
};
// 1000: the worked example. 1.000.000.000: 1.450.000.000 and 2.102.500.000 fit, month 3
// passes 2.147.483.647 and stops the plan there. A bonus of 25 % on 10.000.000.
constexpr Plan kWorkedExample{"1000", ""};
constexpr Plan kStopped{"1000000000", ""};
constexpr Plan kBonus{"", "10000000"};

// The place a number shows, read from the calculator.
using Reading = std::string (*)(Calculator&);

std::string row(Calculator& c, int r) {
    const std::vector<std::string> rows = c.rows();
    return r < int(rows.size()) ? rows[std::size_t(r)] : "(no row " + std::to_string(r) + ")";
}
std::string helpText(Calculator& c) {
    QTest::keyClick(c.sumEdit(), Qt::Key_F1);
    QWidget* help = c.scheme->helpWindow().widget();
    auto* browser = help ? help->findChild<QTextBrowser*>() : nullptr;
    // The raw text keeps the no-break spaces that toPlainText turns into blanks.
    return browser ? browser->document()->toRawText().toStdString() : "(no help)";
}
// The line of `text` that holds `part`, for a message that shows where it failed.
std::string lineWith(const std::string& text, const std::string& part) {
    const auto at = text.find(part);
    if (at == std::string::npos) return "(not in the text: " + part + ")";
    return part;
}
std::string printed(Calculator& c, std::size_t block, std::size_t line) {
    const PlanDocument doc = c.scheme->planPrint().document();
    const std::vector<QString>& lines = block == 0 ? doc.inputLines : doc.summaryLines;
    return line < lines.size() ? lines[line].toStdString() : "(no line)";
}

struct NumberShown {
    const char* place;
    Plan plan;
    Reading read;
    const char* russian;
    const char* ukrainian; // a no-break space between groups, as Ukrainian writes numbers
    const char* english;
};

const NumberShown kNumbersShown[] = {
    {"the table's first month", kWorkedExample, [](Calculator& c) { return row(c, 0); }, "1;1.450;",
     "1;1\u00a0450;", "1;1,450;"},
    {"the table's last month", kWorkedExample, [](Calculator& c) { return row(c, 11); },
     "12;86.381;", "12;86\u00a0381;", "12;86,381;"},
    {"the largest amount of a stopped plan", kStopped, [](Calculator& c) { return row(c, 1); },
     "2;2.102.500.000;", "2;2\u00a0102\u00a0500\u00a0000;", "2;2,102,500,000;"},
    {"the stop row", kStopped, [](Calculator& c) { return row(c, 2); }, "3;> 2.147.483.647;",
     "3;> 2\u00a0147\u00a0483\u00a0647;", "3;> 2,147,483,647;"},
    {"the read-out", kWorkedExample,
     [](Calculator& c) {
         return c.scheme->ledContainer()
             .scheme()
             .display()
             .widget()
             ->accessibleDescription()
             .toStdString();
     },
     "86.381", "86\u00a0381", "86,381"},
    {"the read-out's tip, a stopped plan", kStopped,
     [](Calculator& c) { return cp1251ToUtf8(planTip(c.scheme->planRecord().facts(), c.runtime)); },
     "План остановлен: за 3-й мес. сумма превысила 2.147.483.647; итог за 2 мес.: "
     "2.102.500.000, доход 1.102.500.000",
     "План зупинено: за 3-й міс. сума перевищила 2\u00a0147\u00a0483\u00a0647; підсумок за 2 "
     "місяці: 2\u00a0102\u00a0500\u00a0000, дохід 1\u00a0102\u00a0500\u00a0000",
     "Plan stopped: in month 3 the amount exceeded 2,147,483,647; total after 2 months: "
     "2,102,500,000, interest 1,102,500,000"},
    {"the bonus sentence", kBonus, [](Calculator& c) { return c.bonusLine(); },
     "Бонус на 2.500.000 ", "Бонус на 2\u00a0500\u00a0000 ", "Bonus: 2,500,000 "},
    {"the sum box's tip", kWorkedExample,
     [](Calculator& c) { return c.sumEdit()->toolTip().toStdString(); },
     "Сумма вклада: целое число от 0 до 2.147.483.647",
     "Сума вкладу: ціле число від 0 до 2\u00a0147\u00a0483\u00a0647",
     "Deposit amount: a whole number from 0 to 2,147,483,647"},
    {"the refusal hint of a sum beyond the limit", kWorkedExample,
     [](Calculator& c) {
         type(c.sumEdit(), "0000000"); // 10.000.000.000
         const QLabel* hint = c.scheme->sumBox().refusalHint();
         return hint ? hint->text().toStdString() : "(no hint)";
     },
     "Не больше 2.147.483.647", "Не більше 2\u00a0147\u00a0483\u00a0647", "At most 2,147,483,647"},
    {"the help's worked example", kWorkedExample,
     [](Calculator& c) { return lineWith(helpText(c), "1450 + 652,5 = 2102,5"); },
     "1450 + 652,5 = 2102,5", "1450 + 652,5 = 2102,5", "(not in the text: 1450 + 652,5 = 2102,5)"},
    {"the help's worked example, in English", kWorkedExample,
     [](Calculator& c) { return lineWith(helpText(c), "1450 + 652.5 = 2102.5"); },
     "(not in the text: 1450 + 652.5 = 2102.5)", "(not in the text: 1450 + 652.5 = 2102.5)",
     "1450 + 652.5 = 2102.5"},
    {"the help's amounts", kWorkedExample,
     [](Calculator& c) {
         const std::string text = helpText(c);
         for (const char* amounts : {"1.450, 2.102, 3.049", "1\u00a0450, 2\u00a0102, 3\u00a0049",
                                     "1,450, 2,102 and 3,049"})
             if (text.find(amounts) != std::string::npos) return std::string(amounts);
         return std::string("(none)");
     },
     "1.450, 2.102, 3.049", "1\u00a0450, 2\u00a0102, 3\u00a0049", "1,450, 2,102 and 3,049"},
    // What leaves the program keeps its one form in every language.
    {"the copied stop row", kStopped,
     [](Calculator& c) {
         std::string copied = "(nothing copied)";
         c.runtime.setClipboard(
             [&copied](const Runtime::ClipboardItem& item) { copied = cp1251ToUtf8(item.text); });
         QTableView* view = c.scheme->table().view();
         view->setFocus();
         view->selectRow(2);
         QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
         c.runtime.setClipboard(nullptr);
         return copied;
     },
     "3\t> 2147483647\t\n", "3\t> 2147483647\t\n", "3\t> 2147483647\t\n"},
    // A number pasted as the reader writes it enters as its digits; to a Russian or a
    // Ukrainian reader "1,000" is one with three decimals, which the box refuses.
    {"a pasted 1,000", Plan{"", ""},
     [](Calculator& c) {
         QApplication::clipboard()->setText(QStringLiteral("1,000"));
         c.sumEdit()->setFocus();
         c.sumEdit()->paste();
         return c.sumEdit()->text().toStdString();
     },
     "", "", "1000"},
    {"the printed sum", kWorkedExample, [](Calculator& c) { return printed(c, 0, 0); },
     "Сумма: 1.000", "Сума: 1\u00a0000", "Amount: 1,000"},
    {"the printed gain and growth", kWorkedExample, [](Calculator& c) { return printed(c, 1, 2); },
     "Доход: 85.381, рост в 86,4 раза", "Дохід: 85\u00a0381, зростання в 86,4 раза",
     "Interest: 85,381, the deposit grew 86.4 times"},
    {"the printed stop", kStopped, [](Calculator& c) { return printed(c, 1, 1); },
     "На 3-м мес. сумма превысила 2.147.483.647: план остановлен",
     "На 3-му міс. сума перевищила 2\u00a0147\u00a0483\u00a0647: план зупинено",
     "In month 3 the amount exceeded 2,147,483,647: plan stopped"},
};

TEST(Languages, EveryNumberIsWrittenInTheReadersStyle) {
    for (const Language language : {Language::Russian, Language::Ukrainian, Language::English}) {
        for (const NumberShown& n : kNumbersShown) {
            SCOPED_TRACE(languageCode(language).toStdString() + ": " + n.place);
            Calculator c(language);
            type(c.sumEdit(), n.plan.sum);
            if (*n.plan.bonusSum) type(c.bonusSumEdit(), n.plan.bonusSum);
            const char* expected = language == Language::Russian     ? n.russian
                                   : language == Language::Ukrainian ? n.ukrainian
                                                                     : n.english;
            EXPECT_EQ(n.read(c), expected);
        }
    }
}

// A number with a blank between its groups is one word in the help: "1 000" never breaks
// across two lines.
TEST(Languages, TheHelpKeepsAGroupedNumberOnOneLine) {
    for (const Language language : {Language::Ukrainian, Language::English}) {
        SCOPED_TRACE(languageCode(language).toStdString());
        Calculator c(language);
        c.scheme->helpWindow().show();
        ASSERT_NE(c.scheme->helpWindow().browser(), nullptr);
        // toPlainText() would make a no-break space an ordinary one.
        const QString page = c.scheme->helpWindow().browser()->document()->toRawText();
        EXPECT_TRUE(page.contains(QStringLiteral("1") + QChar(0xA0) + QStringLiteral("000")));
        EXPECT_FALSE(page.contains(QStringLiteral("1 000")));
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
     "Підсумок через 12 місяців: 86\u00a0381",
     "Підсумок за 12 місяців: 86\u00a0381, дохід 85\u00a0381"},
    {Language::English, "Bonus: 250 ", "Total too large", "File not saved",
     "This is the name of a folder, not of a file.", "FLI-2011: deposit plan",
     "Rate: 45% per month (effective annual rate 8,538.1%)", "Total after 12 months: 86,381",
     "Total after 12 months: 86,381, interest 85,381"},
};

TEST(Languages, SentencesBoxesAndThePrintedHeadReadInTheLanguage) {
    for (const Sayings& say : kSayings) {
        SCOPED_TRACE(languageCode(say.language).toStdString());
        Calculator c(say.language);
        type(c.sumEdit(), "1000");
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

        type(c.bonusSumEdit(), "1000");
        EXPECT_EQ(c.bonusLine(), say.bonus);
        type(c.bonusSumEdit(), "0000000");
        EXPECT_EQ(c.bonusLine(), say.tooLarge);
    }
}

// The page as a PDF reader's tools read it: the inputs, the summary, the chart's amount
// labels and the table's rows all in the reader's style. (pdftotext's lines, each with
// its blanks, the no-break ones too, made one.)
TEST(Languages, ThePrintedPageWritesNumbersInTheReadersStyle) {
    struct Page {
        Language language;
        std::vector<std::string> lines; // each stands on the page, in this order
    };
    const Page pages[] = {
        {Language::English,
         {"Amount: 1,000", "Rate: 45% per month (effective annual rate 8,538.1%)",
          "Total after 12 months: 86,381", "Interest: 85,381, the deposit grew 86.4 times",
          "100,000", "80,000", "20,000", "11 59,573", "12 86,381"}},
        {Language::Ukrainian,
         {"Сума: 1 000", "Відсоток: 45% на місяць (ефективна ставка 8 538,1 % річних)",
          "Підсумок через 12 місяців: 86 381", "Дохід: 85 381, зростання в 86,4 раза", "100 000",
          "80 000", "20 000", "11 59 573", "12 86 381"}},
    };
    for (const Page& p : pages) {
        SCOPED_TRACE(languageCode(p.language).toStdString());
        Calculator c(p.language);
        type(c.sumEdit(), "1000");
        QTemporaryDir folder;
        SaveDialog dialog(c.runtime);
        dialog.answer = folder.filePath("plan.pdf");
        QTest::keyClick(c.sumEdit(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        const auto read = pdfPages(dialog.answer);
        ASSERT_EQ(read.size(), 1u);
        std::vector<std::string> page;
        for (const std::string& line : read[0])
            page.push_back(words(line));
        auto from = page.begin();
        for (const std::string& line : p.lines) {
            const auto at = std::find(from, page.end(), line);
            EXPECT_NE(at, page.end()) << line;
            if (at != page.end()) from = at + 1;
        }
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
        type(c.sumEdit(), "1000");
        // The longest words the bonus line says: a sentence for a large bonus, and the
        // too-large words.
        type(c.bonusSumEdit(), "1000000");
        for (QWidget* window : c.windows())
            expectEveryTextFits(window, code + " bonus " + c.bonusLine());
        type(c.bonusSumEdit(), "0000");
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
