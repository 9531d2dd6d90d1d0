// What a screen reader (or a test from outside) finds: every input and button by its
// name, labels by their own text, the read-out's text in its description.
#include "SchemeFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <set>

namespace fli::test {
namespace {

// Every accessible object under `root`, by role and name.
void collect(QAccessibleInterface* node, std::vector<QAccessibleInterface*>& out, int depth = 0) {
    if (!node || depth > 12) return;
    out.push_back(node);
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), out, depth + 1);
}

TEST_F(SchemeTest, ControlsAreFoundByTheirNamesAndTheReadOutByItsDescription) {
    type(sumEdit(), "1000");
    std::vector<QAccessibleInterface*> nodes;
    collect(QAccessible::queryAccessibleInterface(scheme->mainForm().widget()->window()), nodes);

    // On this desktop a pick-only list announces its shown item as its name (its own
    // name is offered beside it), so it is looked up by the name its widget carries.
    auto nameOf = [](QAccessibleInterface* n) {
        auto* w = qobject_cast<QWidget*>(n->object());
        return n->role() == QAccessible::ComboBox && w ? w->accessibleName()
                                                       : n->text(QAccessible::Name);
    };
    auto find = [&](QAccessible::Role role, const char* name) -> QAccessibleInterface* {
        for (QAccessibleInterface* n : nodes)
            if (n->role() == role && nameOf(n) == QString::fromUtf8(name)) return n;
        return nullptr;
    };
    struct Expected {
        QAccessible::Role role;
        const char* name;
    } const controls[] = {
        {QAccessible::EditableText, "Сумма"},
        {QAccessible::ComboBox, "Процент"},
        {QAccessible::EditableText, "Срок (мес)"},
        {QAccessible::RadioButton, "РУБ"},
        {QAccessible::RadioButton, "DOLLAR"},
        {QAccessible::RadioButton, "EURO"},
        {QAccessible::RadioButton, "ГРИВНА"},
        {QAccessible::Button, "График"},
        {QAccessible::Button, "!"},
        {QAccessible::Button, "Логотип"},
        {QAccessible::Table, "Таблица"},
        {QAccessible::EditableText, "Сумма для бонуса"},
        {QAccessible::EditableText, "Процент бонуса"},
        {QAccessible::StaticText, "Сумма:"},
        {QAccessible::StaticText, "Срок (мес):"},
        {QAccessible::StaticText, "Расчет бонусов:"},
    };
    for (const Expected& e : controls)
        EXPECT_NE(find(e.role, e.name), nullptr) << e.name;

    QAccessibleInterface* readOut = nullptr;
    for (QAccessibleInterface* n : nodes)
        if (n->text(QAccessible::Name) == QString::fromUtf8("Итог")) readOut = n;
    ASSERT_NE(readOut, nullptr);
    EXPECT_EQ(readOut->text(QAccessible::Description), "86.381");

    // The table is read through its cells, the headers exactly as set.
    QAccessibleInterface* table = find(QAccessible::Table, "Таблица");
    ASSERT_NE(table, nullptr);
    QAccessibleTableInterface* cells = table->tableInterface();
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->rowCount(), 12);
    EXPECT_EQ(cells->cellAt(11, 1)->text(QAccessible::Name), "86.381");
    EXPECT_EQ(cells->columnDescription(0), QString::fromUtf8("Мес. "));
    EXPECT_EQ(cells->columnDescription(2), QString::fromUtf8("Валюта "));
}

} // namespace
} // namespace fli::test
