// The whole calculator as a person uses it: the real main scheme, offscreen, driven
// through its widgets. Message boxes and the shell's "open" are captured, never shown.
#pragma once

#include "runtime/Cp1251.h"
#include "runtime/Runtime.h"
#include "runtime/containers/Container.h"
#include "schemes/AboutWindow.h"
#include "schemes/BonusPanel.h"
#include "schemes/CalculatorScheme.h"
#include "schemes/ChartWindow.h"
#include "schemes/LedPanel.h"
#include "support/MessageBoxCapture.h"
#include "support/Typing.h"
#include "widgets/controls/THIButton.h"
#include "widgets/controls/THIComboBox.h"
#include "widgets/controls/THIEdit.h"
#include "widgets/controls/THIImgBtn.h"
#include "widgets/controls/THILabel.h"
#include "widgets/controls/THIRadioButton.h"
#include "widgets/controls/ThiStringTableMT.h"
#include "widgets/forms/THIMainForm.h"
#include "widgets/paint/THIGrapher.h"
#include "widgets/paint/THILedNumber.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace fli::test {

using Box = CapturedBox;

// Every row of the plan's table as "month;amount;currency", UTF-8.
inline std::vector<std::string> planRows(const ThiStringTableMT& table) {
    std::vector<std::string> out;
    for (int r = 0; r < table.rowCount(); ++r)
        out.push_back(
            cp1251BytesToUtf8(table.cell(r, 0) + ";" + table.cell(r, 1) + ";" + table.cell(r, 2)));
    return out;
}

// Types `keys` (UTF-8) at the end of the box.
inline void type(QLineEdit* edit, const char* keys) {
    edit->setFocus();
    edit->end(false);
    typeKeys(edit, QString::fromUtf8(keys));
}
// Selects everything in the box and deletes it.
inline void erase(QLineEdit* edit) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
}
// Replaces the box's text as a person would: select all, then type.
inline void retype(QLineEdit* edit, const char* keys) {
    edit->setFocus();
    edit->selectAll();
    typeKeys(edit, QString::fromUtf8(keys));
}

class SchemeTest : public ::testing::Test {
protected:
    Runtime runtime;
    std::vector<Box> boxes;
    std::vector<std::string> opened; // addresses handed to the shell
    std::unique_ptr<CalculatorScheme> scheme;

    SchemeTest() {
        captureMessageBoxes(runtime, boxes);
        runtime.setShellOpen([this](const Cp1251Text& verb, const Cp1251Text& file,
                                    const Cp1251Text&,
                                    int) { opened.push_back(cp1251ToUtf8(verb + " " + file)); });
        scheme = std::make_unique<CalculatorScheme>(runtime);
        scheme->run();
        QWidget* w = scheme->mainForm().widget();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    }

    ~SchemeTest() override {
        if (scheme && !scheme->mainForm().closed()) scheme->mainForm().close();
        scheme.reset();
    }

    THILedNumber& led() { return scheme->ledContainer().scheme().display(); }
    ChartWindow& chartWindow() { return scheme->chartContainer().scheme(); }
    BonusPanel& bonusPanel() { return scheme->bonusContainer().scheme(); }
    AboutWindow& aboutWindow() { return scheme->aboutContainer().scheme(); }

    QLineEdit* sumEdit() { return scheme->sumBox().edit(); }
    QLineEdit* termEdit() { return scheme->termBox().edit(); }

    // Picks `item` from the percentage list through its open list.
    void pickPercentage(const char* item) {
        QComboBox* c = scheme->percentageBox().combo();
        int index = c->findText(QString::fromUtf8(item));
        ASSERT_GE(index, 0) << item;
        c->showPopup();
        c->view()->setCurrentIndex(c->model()->index(index, 0));
        QTest::keyClick(c->view(), Qt::Key_Return);
    }

    void clickCurrency(int k) {
        QRadioButton* r = scheme->currencyButton(k).radio();
        QTest::mouseClick(r, Qt::LeftButton, {}, QPoint(6, r->height() / 2));
    }

    std::vector<std::string> rows() const { return planRows(scheme->table()); }

    std::string ledText() { return cp1251BytesToUtf8(led().currentText()); }
    std::string bonusLine() { return cp1251ToUtf8(bonusPanel().bonusLine().shownCaption()); }
    std::string sumText() { return sumEdit()->text().toStdString(); }
};

} // namespace fli::test
