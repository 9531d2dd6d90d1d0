// Taking the results away as a person does: copying and saving the table from the main
// window, copying and saving the picture from the chart window, and what every way of
// saving (the table, the chart, the plan's PDF) does when the file cannot be written. The
// clipboard and the save dialog are captured; files are really written.
#include "widgets/core/Export.h"
#include "ExportTools.h"
#include "SchemeFixture.h"
#include "support/SaveDialog.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTableView>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>

namespace fli::test {
namespace {

// The worked example: 1000 at 45 % for 12 months, as the table shows the amounts.
const char* const kAmounts[12] = {"1450",  "2102",  "3049",  "4421",  "6410",  "9294",
                                  "13476", "19541", "28334", "41085", "59573", "86381"};

// The whole worked example as copied, each row ended by `end`, fields joined by `sep`.
std::string workedExample(const std::string& label, const char* sep, const char* end) {
    std::string text = std::string("Мес.") + sep + "Сумма" + sep + "Валюта" + end;
    for (int m = 0; m < 12; ++m)
        text += std::to_string(m + 1) + sep + kAmounts[m] + sep + label + end;
    return text;
}

class ExportTest : public SchemeTest {
protected:
    std::vector<Runtime::ClipboardItem> clipboard;
    SaveDialog saveDialog{runtime};
    QTemporaryDir folder;

    ExportTest() {
        runtime.setClipboard(
            [this](const Runtime::ClipboardItem& item) { clipboard.push_back(item); });
    }

    ThiStringTableMT& table() { return scheme->table(); }
    QTableView* view() { return table().view(); }
    QWidget* chartControl() { return chartWindow().chart().widget(); }

    // The clipboard texts so far, UTF-8.
    std::vector<std::string> copiedTexts() const {
        std::vector<std::string> out;
        for (const auto& item : clipboard) {
            EXPECT_EQ(item.kind, Runtime::ClipboardItem::Kind::Text);
            out.push_back(cp1251ToUtf8(item.text));
        }
        return out;
    }
    QPoint rowPoint(int row) { return view()->visualRect(view()->model()->index(row, 1)).center(); }
    void clickRow(int row, Qt::KeyboardModifiers modifiers = {}) {
        QTest::mouseClick(view()->viewport(), Qt::LeftButton, modifiers, rowPoint(row));
    }
    // Adds a row to the table element as the scheme's row builder would.
    void addRow(const char* text) {
        TData row = TData::string(utf8ToCp1251(text));
        sendTo(table(), ThiStringTableMT::EventInput::doAdd, row);
    }
    // Opens the chart window by its button; it becomes the active window.
    QWidget* openChart() {
        QTest::mouseClick(scheme->chartButton().widget(), Qt::LeftButton);
        QWidget* window = chartWindow().window().widget();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        QApplication::processEvents();
        EXPECT_EQ(QApplication::activeWindow(), window);
        return window;
    }
    static QByteArray csv(const std::string& utf8) {
        return QByteArray("\xEF\xBB\xBF") + utf8.c_str();
    }
};

TEST_F(ExportTest, CopiesTheSelectedRowAndTheWholeTableWithAndWithoutACurrency) {
    type(sumEdit(), "1000");
    clickRow(0);
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    clickRow(11);
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copiedTexts(), (std::vector<std::string>{"1\t1450\t\n", workedExample("", "\t", "\n"),
                                                       "12\t86381\t\n"}));

    clipboard.clear();
    clickCurrency(0);
    clickRow(0);
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(copiedTexts(),
              (std::vector<std::string>{"1\t1450\tРуб.\n", workedExample("Руб.", "\t", "\n")}));
    clipboard.clear();
    clickCurrency(2);
    clickRow(1);
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copiedTexts(), (std::vector<std::string>{"2\t2102\t€\n"}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ExportTest, WithoutASelectedRowCtrlCCopiesNothingAnywhere) {
    QGuiApplication::clipboard()->setText("untouched");
    type(sumEdit(), "1000");
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier); // a recalculation drops the selection
    clickRow(3);
    clickRow(3, Qt::ControlModifier); // unselected again, still the current row
    ASSERT_TRUE(view()->currentIndex().isValid());
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_TRUE(clipboard.empty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "untouched"); // nor the view's own copy

    rightClick(view()->viewport(), QPoint(5, 300)); // below the rows
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menuItems(menu)[0], "Копировать строку|Ctrl+C|greyed");
    menu->close();
}

TEST_F(ExportTest, ContextMenuOpensByMouseMenuKeyAndShiftF10) {
    type(sumEdit(), "1000");
    clickCurrency(1);
    const std::vector<std::string> items = {"Копировать строку|Ctrl+C|on",
                                            "Копировать таблицу|Ctrl+Shift+C|on",
                                            "Сохранить таблицу…|Ctrl+S|on",
                                            "||greyed", // the separator before printing
                                            "Печать…|Ctrl+P|on",
                                            "Сохранить в PDF…|Ctrl+Shift+S|on",
                                            "||greyed", // the separator before help
                                            "Справка|F1|on"};

    // A right click on a row selects it; the first item copies it.
    rightClick(view()->viewport(), rowPoint(4));
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, table().contextMenu());
    EXPECT_EQ(menu->accessibleName(), QString::fromUtf8("Меню таблицы"));
    EXPECT_EQ(menuItems(menu), items);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(copiedTexts(), (std::vector<std::string>{"5\t6410\t$\n"}));

    // The keyboard's two ways, with the focus in the table.
    for (auto [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        view()->setFocus();
        QTest::keyClick(view(), key, modifiers);
        menu = openMenu();
        ASSERT_NE(menu, nullptr) << key;
        EXPECT_EQ(menuItems(menu), items);
        // Second item: the whole table.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_EQ(copiedTexts().back(), workedExample("$", "\t", "\n"));
    }
    // The Menu key in the sum box is the sum box's business.
    sumEdit()->setFocus();
    QTest::keyClick(sumEdit(), Qt::Key_Menu);
    EXPECT_FALSE(table().contextMenu()->isVisible());
    EXPECT_EQ(clipboard.size(), 3u);
}

TEST_F(ExportTest, CtrlSSavesTheCsvFromAnywhereInTheMainWindow) {
    type(sumEdit(), "1000");
    clickCurrency(0);
    saveDialog.answer = folder.filePath(QString::fromUtf8("вклад.csv"));
    // The focus stays in the sum box.
    sumEdit()->setFocus();
    QTest::keyClick(sumEdit(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(saveDialog.questions.size(), 1u);
    EXPECT_EQ(cp1251ToUtf8(saveDialog.questions[0].caption), "Сохранить таблицу");
    EXPECT_EQ(cp1251ToUtf8(saveDialog.questions[0].defaultName), "вклад.csv");
    EXPECT_EQ(cp1251ToUtf8(saveDialog.questions[0].filter), "CSV (*.csv)");
    EXPECT_EQ(saveDialog.askedBy[0], &table());
    EXPECT_EQ(readFile(saveDialog.answer), csv(workedExample("Руб.", ";", "\r\n")));

    // Saved again over it from the menu, after a change: replaced whole.
    retype(termEdit(), "2");
    clickCurrency(3);
    rightClick(view()->viewport(), rowPoint(0));
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    menu->actions()[2]->trigger();
    EXPECT_EQ(readFile(saveDialog.answer),
              csv("Мес.;Сумма;Валюта\r\n1;1450;Грив.\r\n2;2102;Грив.\r\n"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              QStringList{QString::fromUtf8("вклад.csv")});
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ExportTest, CancellingTheDialogDoesNothing) {
    type(sumEdit(), "1000");
    saveDialog.answer.clear();
    QTest::keyClick(sumEdit(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(saveDialog.questions.size(), 1u);
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(clipboard.empty());
}

TEST(SaveFailureReason, TheSystemsReasonInRussianWhereThereIsATextElseInItsOwnWords) {
    const Runtime runtime; // the program's own Russian words
    const std::string tmp = QDir::tempPath().toStdString();
    const std::string here = tmp + "/plan.csv";
    struct Row {
        const char* name;
        int error;
        std::string reason;
    };
    const Row rows[] = {
        {"a full disk", ENOSPC, "На диске нет места."},
        {"a read-only disk", EROFS, "Диск доступен только для чтения."},
        {"no such file in a folder that exists", ENOENT, "Нет такого файла или каталога."},
        {"a name the file system refuses", EINVAL, "Система не принимает такое имя файла."},
        {"no number at all", 0, "Ошибка записи."},
        {"a number without a text of ours", ENOEXEC,
         "Ошибка записи: " + std::string(std::strerror(ENOEXEC)) + " (код системы " +
             std::to_string(ENOEXEC) + ")."},
    };
    for (const Row& r : rows)
        EXPECT_EQ(saveFailureReason(runtime, here, r.error), r.reason) << r.name;
    // A missing folder is named whatever number came with it.
    const std::string nowhere = tmp + "/no such folder/plan.csv";
    EXPECT_EQ(saveFailureReason(runtime, nowhere, ENOENT), "Такой папки нет.");
    EXPECT_EQ(saveFailureReason(runtime, nowhere, EACCES), "Такой папки нет.");
}

// The three ways a file leaves the program, each as a person takes it. A failed save
// must read and end the same on every one of them.
enum class SaveWay { TableCsv, ChartPng, PlanPdf };

struct SavePath {
    const char* name;
    SaveWay way;
    const char* file; // the name the dialog answers, in the test's folder
};
void PrintTo(const SavePath& path, std::ostream* out) {
    *out << path.name;
}

class FailedSave : public ExportTest, public ::testing::WithParamInterface<SavePath> {
protected:
    FailedSave() {
        type(sumEdit(), "1000");
        if (GetParam().way == SaveWay::ChartPng) chart = openChart();
    }

    // Ctrl+S in the main window saves the table, in the chart window the chart;
    // Ctrl+Shift+S saves the plan as a PDF.
    void save() {
        switch (GetParam().way) {
        case SaveWay::TableCsv:
            QTest::keyClick(sumEdit(), Qt::Key_S, Qt::ControlModifier);
            break;
        case SaveWay::ChartPng:
            QTest::keyClick(chart, Qt::Key_S, Qt::ControlModifier);
            break;
        case SaveWay::PlanPdf:
            QTest::keyClick(sumEdit(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        }
    }
    // The element that asks where to save, and owns the box when it fails.
    Element* saver() {
        if (GetParam().way == SaveWay::ChartPng) return &chartWindow().chart();
        return &table();
    }
    // Whether `bytes` is the whole file of the worked example that the way saves.
    bool whole(const QByteArray& bytes) {
        switch (GetParam().way) {
        case SaveWay::TableCsv:
            return bytes == csv(workedExample("", ";", "\r\n"));
        case SaveWay::ChartPng:
            return QImage::fromData(bytes, "PNG").size() == QSize(442, 258);
        case SaveWay::PlanPdf:
            return bytes.startsWith("%PDF-") && bytes.trimmed().endsWith("%%EOF");
        }
        return false;
    }
    // The one box a failed save shows, for `path`, saying `reason`.
    void expectOneBox(const QString& path, const std::string& reason) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].owner, saver());
        EXPECT_EQ(boxes[0].caption, "Файл не сохранён");
        EXPECT_EQ(boxes[0].text,
                  "Не удалось сохранить файл\n" + path.toStdString() + "\n\n" + reason);
    }
    QStringList folderEntries() const {
        return QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    QWidget* chart = nullptr; // the chart window, open when the chart is saved
};

TEST_P(FailedSave, SaysWhyOnceAndLeavesNothingBehind) {
    const QString file = QString::fromUtf8(GetParam().file);
    QDir(folder.path()).mkdir(file);
    struct Case {
        const char* name;
        QString path;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder that does not exist", folder.filePath(QString::fromUtf8("нет/") + file),
         "Такой папки нет."},
        {"a name that is a folder", folder.filePath(file), "Это имя папки, а не файла."},
        // Shown as the file system spells it, not through the program's code page.
        {"a folder named with a letter Windows-1251 has not",
         folder.filePath(QString::fromUtf8("Übersicht/") + file), "Такой папки нет."},
        // The folder is there, and the system says why it takes no file (not a
        // permission: the tests run as root).
        {"a folder of the system's own", "/proc/" + file, "Нет такого файла или каталога."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        saveDialog.answer = c.path;
        save();
        EXPECT_EQ(saveDialog.askedBy.back(), saver());
        expectOneBox(c.path, c.reason);
    }
    EXPECT_EQ(folderEntries(), QStringList{file}); // no temporary file left over
}

TEST_P(FailedSave, LeavesAnExistingFileByteForByteAndSucceedsOnceItCan) {
    const QString file = QString::fromUtf8(GetParam().file);
    saveDialog.answer = folder.filePath(file);
    const QByteArray old("\xEF\xBB\xBF"
                         "an older file;\r\n\"kept\"\r\n");
    writeFile(saveDialog.answer, old);
    {
        // The system refuses files longer than 16 bytes for a moment: the new file cannot
        // be completed, as on a full disk.
        const FileSizeLimit limit(16);
        ASSERT_TRUE(limit.active());
        save();
    }
    EXPECT_EQ(readFile(saveDialog.answer), old);
    expectOneBox(saveDialog.answer, "Файл больше, чем позволяет система.");
    EXPECT_EQ(folderEntries(), QStringList{file});

    // And the same save succeeds once the limit is gone.
    save();
    EXPECT_TRUE(whole(readFile(saveDialog.answer)));
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(folderEntries(), QStringList{file});
}

INSTANTIATE_TEST_SUITE_P(, FailedSave,
                         ::testing::Values(SavePath{"TableAsCsv", SaveWay::TableCsv, "вклад.csv"},
                                           SavePath{"ChartAsPng", SaveWay::ChartPng, "вклад.png"},
                                           SavePath{"PlanAsPdf", SaveWay::PlanPdf,
                                                    "ФЛИ-2011 - план вклада.pdf"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExportTest, AnEmptyTableGivesTheHeaderOnly) {
    ASSERT_EQ(table().rowCount(), 0);
    view()->setFocus();
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(copiedTexts(), (std::vector<std::string>{"Мес.\tСумма\tВалюта\n"}));
    saveDialog.answer = folder.filePath("empty.csv");
    QTest::keyClick(view(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFile(saveDialog.answer), csv("Мес.;Сумма;Валюта\r\n"));
}

TEST_F(ExportTest, TheOverflowRowLosesItsGroupsLikeEveryAmount) {
    type(sumEdit(), "1000");
    clickCurrency(0);
    addRow("13;> 2.147.483.647;Руб.");
    clickRow(12);
    QTest::keyClick(view(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(copiedTexts(), (std::vector<std::string>{"13\t> 2147483647\tРуб.\n"}));
    saveDialog.answer = folder.filePath("stop.csv");
    QTest::keyClick(view(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(readFile(saveDialog.answer),
              csv(workedExample("Руб.", ";", "\r\n") + "13;> 2147483647;Руб.\r\n"));
}

TEST_F(ExportTest, TheChartWindowCopiesAndSavesItsOwnPicture) {
    type(sumEdit(), "1000");
    QWidget* window = openChart();

    auto copiedPicture = [&] {
        EXPECT_EQ(clipboard.back().kind, Runtime::ClipboardItem::Kind::Png);
        return QImage::fromData(QByteArray::fromStdString(clipboard.back().png), "PNG")
            .convertToFormat(QImage::Format_RGB32);
    };
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(clipboard.size(), 1u);
    EXPECT_EQ(copiedPicture().size(), QSize(442, 258));
    EXPECT_EQ(copiedPicture(), chartWindow().chart().image().convertToFormat(QImage::Format_RGB32));

    // At the window's new size, as drawn now.
    window->resize(600, 300);
    QApplication::processEvents();
    ASSERT_EQ(chartControl()->size(), QSize(600, 300));
    QTest::keyClick(window, Qt::Key_C, Qt::ControlModifier);
    ASSERT_EQ(clipboard.size(), 2u);
    const QImage shown = chartWindow().chart().image().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown.size(), QSize(600, 300));
    EXPECT_EQ(copiedPicture(), shown);

    saveDialog.answer = folder.filePath(QString::fromUtf8("вклад.png"));
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(saveDialog.questions.size(), 1u);
    EXPECT_EQ(cp1251ToUtf8(saveDialog.questions[0].caption), "Сохранить изображение");
    EXPECT_EQ(cp1251ToUtf8(saveDialog.questions[0].defaultName), "вклад.png");
    EXPECT_EQ(cp1251ToUtf8(saveDialog.questions[0].filter), "PNG (*.png)");
    EXPECT_EQ(saveDialog.askedBy[0], &chartWindow().chart());
    EXPECT_EQ(
        QImage::fromData(readFile(saveDialog.answer), "PNG").convertToFormat(QImage::Format_RGB32),
        shown);
    EXPECT_TRUE(boxes.empty());
}

// Within one run every save dialog (the table's CSV, the chart's PNG, the plan's PDF)
// starts in the folder the last file went to; a save that failed moves nothing.
TEST_F(ExportTest, EverySaveDialogStartsInTheFolderLastSavedTo) {
    type(sumEdit(), "1000");
    const QString tables = folder.filePath(QStringLiteral("tables"));
    const QString charts = folder.filePath(QStringLiteral("charts"));
    ASSERT_TRUE(QDir().mkpath(tables) && QDir().mkpath(charts));

    saveDialog.answer = QDir(tables).filePath(QString::fromUtf8("вклад.csv"));
    QTest::keyClick(sumEdit(), Qt::Key_S, Qt::ControlModifier);
    saveDialog.answer = folder.filePath(QStringLiteral("gone/plan.pdf"));
    QTest::keyClick(sumEdit(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(boxes.size(), 1u) << "the PDF could not be written";
    QWidget* window = openChart();
    saveDialog.answer = QDir(charts).filePath(QString::fromUtf8("вклад.png"));
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);
    saveDialog.answer.clear(); // cancelled
    QTest::keyClick(window, Qt::Key_S, Qt::ControlModifier);

    std::vector<std::string> folders;
    for (const Runtime::SaveQuestion& q : saveDialog.questions)
        folders.push_back(q.folder);
    EXPECT_EQ(folders, (std::vector<std::string>{"", tables.toStdString(), tables.toStdString(),
                                                 charts.toStdString()}));
}

TEST_F(ExportTest, TheChartMenuOpensByMouseAndKeyboard) {
    type(sumEdit(), "1000");
    QWidget* window = openChart();
    const std::vector<std::string> items = {"Копировать изображение|Ctrl+C|on",
                                            "Сохранить изображение…|Ctrl+S|on", "||greyed",
                                            "Справка|F1|on"};

    rightClick(chartControl(), QPoint(100, 100));
    QMenu* menu = openMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu, chartWindow().chart().contextMenu());
    EXPECT_EQ(menuItems(menu), items);
    QTest::keyClick(menu, Qt::Key_Down);
    QTest::keyClick(menu, Qt::Key_Return);
    ASSERT_EQ(clipboard.size(), 1u);
    EXPECT_EQ(clipboard[0].kind, Runtime::ClipboardItem::Kind::Png);

    for (auto [key, modifiers] :
         {std::pair{Qt::Key_Menu, Qt::NoModifier}, std::pair{Qt::Key_F10, Qt::ShiftModifier}}) {
        QTest::keyClick(window, key, modifiers);
        menu = openMenu();
        ASSERT_NE(menu, nullptr) << key;
        EXPECT_EQ(menuItems(menu), items);
        saveDialog.answer.clear();
        QTest::keyClick(menu, Qt::Key_Up); // the last item, help
        QTest::keyClick(menu, Qt::Key_Up); // save
        QTest::keyClick(menu, Qt::Key_Return);
    }
    EXPECT_EQ(saveDialog.questions.size(), 2u);
}

} // namespace
} // namespace fli::test
