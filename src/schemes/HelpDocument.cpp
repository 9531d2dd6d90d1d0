#include "HelpDocument.h"

#include "Percentages.h"

#include "runtime/AmountText.h"
#include "runtime/Runtime.h"
#include "runtime/TextMask.h"
#include "runtime/YearlyRate.h"
#include "runtime/elements/PlanSummary.h"

namespace fli {

namespace {

// A text of the program's for an HTML page: its characters, never its markup.
Cp1251Text escaped(const Cp1251Text& text) {
    std::string out;
    for (const char c : text.bytes()) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else
            out += c;
    }
    return Cp1251Text::fromBytes(std::move(out));
}

// Every entry of the percentage list beside its effective yearly rate.
Cp1251Text yearlyRates(const Runtime& rt) {
    Cp1251Text table = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n<tr><th>" +
                       escaped(rt.localText("Help", "Процент в месяц")) + "</th><th>" +
                       escaped(rt.localText("Help", "Эффективная ставка в год")) + "</th></tr>\n";
    for (const int percent : kMonthlyPercentages)
        table += "<tr><td align=\"right\">" + escaped(percentageItem(percent)) +
                 "</td><td align=\"right\" style=\"white-space: nowrap\">" +
                 escaped(yearlyPercentText(percent, rt)) + "</td></tr>\n";
    table += "</table>";
    return table;
}

} // namespace

Cp1251Text helpDocument(const Runtime& rt) {
    // One part a section, so that a translator sees whole paragraphs and a change to one
    // section leaves the others translated.
    Cp1251Text page{"<html><body>\n"};
    // The numbers the manual quotes, written as the person reads numbers.
    const NumberStyle style = rt.numberStyle();
    const Cp1251Text largest = planLimit(style);
    //: Simple HTML: keep the tags, the anchors and "{shortcuts}" as they are.
    page += rt.localText("Help", R"(<h2>Калькулятор ФЛИ-2011</h2>
<p>Программа показывает, как растёт вклад в схеме ФЛИ-2011 месяц за месяцем: сумма,
процент в месяц и срок дают таблицу сумм на конец каждого месяца, итог и график.
Кнопки «Рассчитать» нет: любое изменение сразу пересчитывает всё.</p>
<p><a href="#inputs">Что вводить</a> · <a href="#months">Как считается месяц</a> ·
<a href="#results">Таблица, итог и график</a> · <a href="#bonus">Расчёт бонусов</a> ·
<a href="#keys">Клавиши</a> · <a href="#export">Копирование, CSV, печать и PDF</a> ·
<a href="#yearly">Процент в месяц и ставка в год</a></p>)");
    page += "\n\n";
    //: Simple HTML: keep the tags, the anchors and "{shortcuts}" as they are. %1 is the
    //: largest sum, written with the language's group mark: "2.147.483.647".
    page += fillMask(rt.localText("Help", R"(<h3><a name="inputs"></a>Что вводить</h3>
<ul>
<li><b>Сумма</b> — сумма вклада, целое число от 0 до %1 (только цифры;
число, вставленное с точками или пробелами между группами, как «1.000» или «1 000»,
входит своими цифрами).</li>
<li><b>Процент</b> — процент <b>в месяц</b>, не в год: от 20 % до 75 % с шагом
списка (20, 30, 40, 45, 50, 55, 60, 65, 70, 75).</li>
<li><b>Срок (мес)</b> — срок в месяцах, от 0 до 100000.</li>
<li><b>РУБ</b>, <b>DOLLAR</b>, <b>EURO</b>, <b>ГРИВНА</b> — валюта только подписывает
суммы; ни одно число от неё не зависит.</li>
</ul>
<p>Клавишу или вставку, которых поле не примет (букву, лишнюю цифру, «12,5»), поле
не берёт и на две секунды говорит почему: «Только цифры» или «Не больше …».</p>)"),
                     {largest});
    page += "\n\n";
    //: Simple HTML: keep the tags, the anchors and "{shortcuts}" as they are. The numbers
    //: come written in the language's style: %1, %2, %3 the months' amounts as the table
    //: shows them ("1.450"), %4 to %7 the exact figures of the calculation ("2102,5"), %8
    //: the largest amount ("2.147.483.647").
    page += fillMask(rt.localText("Help", R"(<h3><a name="months"></a>Как считается месяц</h3>
<p>Каждый месяц к точной сумме прошлого месяца прибавляется процент от неё:
сумма месяца = сумма прошлого месяца + сумма прошлого месяца &times; процент / 100.
Считается без округления; округляется только то, что показано (ровно половина — к
чётному соседу).</p>
<p>Пример: 1000 под 45 % на 3 месяца — %1, %2, %3
(1000 + 450 = 1450; 1450 + %4 = %5, показано %2; %5 + %6 = %7,
показано %3).</p>
<p>Если сумма месяца больше %8, расчёт останавливается на этом месяце:
последняя строка таблицы читается «&gt; %8».</p>)"),
                     {groupedAmount(1450, style), groupedAmount(2102, style),
                      groupedAmount(3049, style), plainDecimal(652.5, 1, style),
                      plainDecimal(2102.5, 1, style), plainDecimal(946.125, 3, style),
                      plainDecimal(3048.625, 3, style), largest});
    page += "\n\n";
    //: Simple HTML: keep the tags, the anchors and "{shortcuts}" as they are.
    page += rt.localText("Help", R"(<h3><a name="results"></a>Таблица, итог и график</h3>
<ul>
<li><b>Таблица</b> справа: номер месяца, сумма на его конец (группы цифр через «.»),
валюта.</li>
<li><b>Итог</b> — табло под полями: сумма последнего месяца, которая помещается.
Прочерки на всех знаках — ни один месяц не поместился. При сроке 0 месяцев табло
оставляет прежнее число; подсказка над табло говорит итог плана, число месяцев и
доход.</li>
<li><b>График</b> открывает окно с ростом вклада: сумма на конец каждого месяца,
месяц 1 стоит у отметки 0.</li>
</ul>)");
    page += "\n\n";
    //: Simple HTML: keep the tags, the anchors and "{shortcuts}" as they are. %1 is the
    //: largest sum, written with the language's group mark: "2.147.483.647".
    page += fillMask(rt.localText("Help", R"(<h3><a name="bonus"></a>Расчёт бонусов</h3>
<p>Панель под логотипом считает бонус — процент от суммы для бонуса, целым числом.
Сумма с бонусом сразу записывается в <b>Сумму</b> вклада, и план пересчитывается.
Если бонус или сумма с бонусом больше %1, панель пишет «Итог слишком
велик», и Сумма остаётся прежней.</p>)"),
                     {largest});
    page += "\n\n";
    //: Simple HTML: keep the tags, the anchors and "{shortcuts}" as they are.
    page += rt.localText("Help", R"(<h3><a name="keys"></a>Клавиши</h3>
{shortcuts}
<p>Tab и Shift+Tab переходят между полями окна; Enter нажимает кнопку окна по умолчанию.</p>)");
    page += "\n\n";
    //: Simple HTML: keep the tags, the anchors and "{shortcuts}" as they are.
    page += rt.localText("Help", R"(<h3><a name="export"></a>Копирование, CSV, печать и PDF</h3>
<ul>
<li>Меню таблицы (правая кнопка мыши, клавиша Menu или Shift+F10): копировать строку
или всю таблицу (текст с табуляциями, суммы без точек), сохранить таблицу в CSV
(<i>вклад.csv</i>, UTF-8, «;» между полями), напечатать план или сохранить его в PDF
(<i>ФЛИ-2011 - план вклада.pdf</i>).</li>
<li>Меню графика: копировать или сохранить изображение (<i>вклад.png</i>) таким,
как оно на экране.</li>
</ul>
<p>Формулы калькулятора можно считать и в командной строке: <code>fli-formula --help</code>.
Полное руководство — страницы <code>man fli2011</code> и <code>man fli-formula</code>.</p>)");
    page += "\n\n";
    // After the key table: the help window reads that one as the page's first table.
    //: Simple HTML: keep the tags, the anchors and "{rates}" as they are.
    Cp1251Text yearly =
        rt.localText("Help", R"(<h3><a name="yearly"></a>Процент в месяц и ставка в год</h3>
<p>Процент калькулятора — <b>в месяц</b>, а банки называют ставку <b>в год</b>. Сравнивать
с ней нужно эффективную годовую ставку: процент каждого месяца прибавляется к вкладу, и
в следующем месяце процент начисляется уже и на эту прибавку (ежемесячная капитализация,
сложные проценты). Поэтому за год вклад растёт намного больше, чем на 12 месячных
процентов: при проценте p в месяц — в (1 + p/100)<sup>12</sup> раз, то есть эффективная
ставка равна ((1 + p/100)<sup>12</sup> &minus; 1) &times; 100 % годовых.</p>
{rates})");
    if (const auto at = yearly.bytes().find("{rates}"); at != std::string::npos) {
        std::string bytes = std::move(yearly).bytes();
        bytes.replace(at, 7, yearlyRates(rt).bytes());
        yearly = Cp1251Text::fromBytes(std::move(bytes));
    }
    page += yearly;
    page += "\n\n";
    page += "</body></html>\n";
    return page;
}

} // namespace fli
