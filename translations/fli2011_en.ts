<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About...</source>
        <translation>About FLI-2011</translation>
    </message>
    <message>
        <source>ver %1</source>
        <translation>ver %1</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Закрыть окно (Enter или Esc)</source>
        <translation>Close the window (Enter or Esc)</translation>
    </message>
    <message>
        <source>ФЛИ-2011</source>
        <translation>FLI-2011</translation>
    </message>
    <message>
        <source>Программ предназначена для облегчения подсчета доходности вкладов в ФЛИ - 2011.</source>
        <translation>The program makes it easy to work out the return on deposits in FLI-2011.</translation>
    </message>
    <message>
        <source>Команда ФЛИ-2011<byte value="xd"/>
team@fli-2011.example.org</source>
        <translation>The FLI-2011 team<byte value="xd"/>
team@fli-2011.example.org</translation>
    </message>
    <message>
        <source>--==[Считай вклад заранее]==--</source>
        <translation>--==[Plan your deposit]==--</translation>
    </message>
</context>
<context>
    <name>BonusPanel</name>
    <message>
        <source>Только цифры</source>
        <translation>Digits only</translation>
    </message>
    <message>
        <source>Сумма для бонуса: целое число; сумма с бонусом станет новой Суммой вклада</source>
        <translation>Amount for the bonus: a whole number; the amount plus bonus becomes the new deposit Amount</translation>
    </message>
    <message>
        <source>Процент бонуса: целое число процентов от суммы для бонуса</source>
        <translation>Bonus percentage: a whole percent of the amount for the bonus</translation>
    </message>
    <message>
        <source>Сумма для бонуса</source>
        <translation>Amount for the bonus</translation>
    </message>
    <message>
        <source>Процент бонуса</source>
        <translation>Bonus percentage</translation>
    </message>
    <message>
        <source>Бонус на 0</source>
        <extracomment>The bonus sentence before any bonus is computed; the same words as &quot;Бонус на %1 %2&quot;.</extracomment>
        <translation>Bonus: 0</translation>
    </message>
    <message>
        <source>Бонус на %1 %2</source>
        <extracomment>%1 is the bonus, grouped with &quot;.&quot; (1.450); %2 the currency label, or nothing.</extracomment>
        <translation>Bonus: %1 %2</translation>
    </message>
    <message>
        <source>Расчет бонусов:</source>
        <translation>Bonus calculator:</translation>
    </message>
    <message>
        <source>Сумма:</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>Итог слишком велик</source>
        <translation>Total too large</translation>
    </message>
    <message>
        <source>Бонус на сумму; сумма с бонусом записывается в Сумму вклада, если не больше %1</source>
        <translation>Bonus on an amount; the amount plus bonus goes into the deposit Amount if it is at most %1</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Точек: %1</source>
        <translation>Points: %1</translation>
    </message>
    <message>
        <source>Точек: %1, последнее значение: %2</source>
        <translation>Points: %1, last value: %2</translation>
    </message>
    <message>
        <source>Меню графика</source>
        <translation>Chart menu</translation>
    </message>
    <message>
        <source>Копировать изображение</source>
        <translation>Copy image</translation>
    </message>
    <message>
        <source>Сохранить изображение…</source>
        <translation>Save image…</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Сохранить изображение</source>
        <translation>Save image</translation>
    </message>
    <message>
        <source>PNG (*.png)</source>
        <translation>PNG (*.png)</translation>
    </message>
</context>
<context>
    <name>ChartWindow</name>
    <message>
        <source>График</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Рост вклада: сумма на конец каждого месяца; месяц 1 стоит у отметки 0. Меню: правая кнопка мыши или Shift+F10</source>
        <translation>Deposit growth: the amount at the end of each month, starting with month 1 at 0 on the horizontal axis. Menu: right mouse button or Shift+F10</translation>
    </message>
    <message>
        <source>вклад.png</source>
        <translation>deposit.png</translation>
    </message>
    <message>
        <source>окно графика</source>
        <translation>chart window</translation>
    </message>
    <message>
        <source>Мес. %1: %2</source>
        <extracomment>One month of the chart, as the table numbers it: &quot;Мес. 7: 13.476 Руб.&quot;.</extracomment>
        <translation>Month %1: %2</translation>
    </message>
    <message>
        <source>График за 1 мес.: %1</source>
        <extracomment>The chart&apos;s description for a plan of one month; %1 is its amount.</extracomment>
        <translation>Chart of 1 month: %1</translation>
    </message>
    <message numerus="yes">
        <source>График за %n мес.: от %1 в месяце 1 до %2 в месяце %n</source>
        <extracomment>The chart&apos;s description: the plan&apos;s months, the first month&apos;s amount and the last one&apos;s: &quot;График за 12 мес.: от 1.450 Руб. в месяце 1 до 86.381 Руб. в месяце 12&quot;.</extracomment>
        <translation>
            <numerusform>Chart of %n month: from %1 in month 1 to %2 in month %n</numerusform>
            <numerusform>Chart of %n months: from %1 in month 1 to %2 in month %n</numerusform>
        </translation>
    </message>
    <message>
        <source>График пуст</source>
        <translation>The chart is empty</translation>
    </message>
    <message>
        <source>Первый месяц</source>
        <translation>First month</translation>
    </message>
    <message>
        <source>Предыдущий месяц</source>
        <translation>Previous month</translation>
    </message>
    <message>
        <source>Следующий месяц</source>
        <translation>Next month</translation>
    </message>
    <message>
        <source>Последний месяц</source>
        <translation>Last month</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Открыть меню</source>
        <translation>Open menu</translation>
    </message>
</context>
<context>
    <name>Currency</name>
    <message>
        <source>РУБ</source>
        <translation>RUB</translation>
    </message>
    <message>
        <source>Руб.</source>
        <translation>RUB</translation>
    </message>
    <message>
        <source>Суммы в рублях: меняется только подпись, не числа</source>
        <translation>Amounts in rubles: only the label changes, not the numbers</translation>
    </message>
    <message>
        <source>DOLLAR</source>
        <translation>USD</translation>
    </message>
    <message>
        <source>$</source>
        <translation>USD</translation>
    </message>
    <message>
        <source>Суммы в долларах: меняется только подпись, не числа</source>
        <translation>Amounts in US dollars: only the label changes, not the numbers</translation>
    </message>
    <message>
        <source>EURO</source>
        <translation>EUR</translation>
    </message>
    <message>
        <source>€</source>
        <translation>EUR</translation>
    </message>
    <message>
        <source>Суммы в евро: меняется только подпись, не числа</source>
        <translation>Amounts in euros: only the label changes, not the numbers</translation>
    </message>
    <message>
        <source>ГРИВНА</source>
        <translation>UAH</translation>
    </message>
    <message>
        <source>Грив.</source>
        <translation>UAH</translation>
    </message>
    <message>
        <source>Суммы в гривнах: меняется только подпись, не числа</source>
        <translation>Amounts in hryvnias: only the label changes, not the numbers</translation>
    </message>
</context>
<context>
    <name>Help</name>
    <message>
        <source>&lt;h3&gt;&lt;a name=&quot;results&quot;&gt;&lt;/a&gt;Таблица, итог и график&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Таблица&lt;/b&gt; справа: номер месяца, сумма на его конец (группы цифр через «.»),
валюта.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Итог&lt;/b&gt; — табло под полями: сумма последнего месяца, которая помещается.
Прочерки на всех знаках — ни один месяц не поместился. При сроке 0 месяцев табло
оставляет прежнее число; подсказка над табло говорит итог плана, число месяцев и
доход.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;График&lt;/b&gt; открывает окно с ростом вклада: сумма на конец каждого месяца,
месяц 1 стоит у отметки 0.&lt;/li&gt;
&lt;/ul&gt;</source>
        <extracomment>Simple HTML: keep the tags, the anchors and &quot;{shortcuts}&quot; as they are.</extracomment>
        <translation>&lt;h3&gt;&lt;a name=&quot;results&quot;&gt;&lt;/a&gt;Table, total and chart&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Table&lt;/b&gt; on the right: the month&apos;s number, the amount at its end (digits grouped in threes with commas),
the currency.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Total&lt;/b&gt; — the display under the boxes: the amount of the last month that fits.
If every digit shows a dash, not even the first month fitted. With a term of 0 months the display
keeps its previous number; the tool tip over the display gives the plan&apos;s total, the number of months and the
interest earned.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Chart&lt;/b&gt; opens a window with the deposit&apos;s growth: the amount at the end of each month,
with month 1 on the left edge, at 0 on the horizontal axis.&lt;/li&gt;
&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;&lt;a name=&quot;keys&quot;&gt;&lt;/a&gt;Клавиши&lt;/h3&gt;
{shortcuts}
&lt;p&gt;Tab и Shift+Tab переходят между полями окна; Enter нажимает кнопку окна по умолчанию.&lt;/p&gt;</source>
        <extracomment>Simple HTML: keep the tags, the anchors and &quot;{shortcuts}&quot; as they are.</extracomment>
        <translation>&lt;h3&gt;&lt;a name=&quot;keys&quot;&gt;&lt;/a&gt;Keys&lt;/h3&gt;
{shortcuts}
&lt;p&gt;Tab and Shift+Tab move between the fields of a window; Enter presses the window&apos;s default button.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;&lt;a name=&quot;export&quot;&gt;&lt;/a&gt;Копирование, CSV, печать и PDF&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Меню таблицы (правая кнопка мыши, клавиша Menu или Shift+F10): копировать строку
или всю таблицу (текст с табуляциями, суммы без точек), сохранить таблицу в CSV
(&lt;i&gt;вклад.csv&lt;/i&gt;, UTF-8, «;» между полями), напечатать план или сохранить его в PDF
(&lt;i&gt;ФЛИ-2011 - план вклада.pdf&lt;/i&gt;).&lt;/li&gt;
&lt;li&gt;Меню графика: копировать или сохранить изображение (&lt;i&gt;вклад.png&lt;/i&gt;) таким,
как оно на экране.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Формулы калькулятора можно считать и в командной строке: &lt;code&gt;fli-formula --help&lt;/code&gt;.
Полное руководство — страницы &lt;code&gt;man fli2011&lt;/code&gt; и &lt;code&gt;man fli-formula&lt;/code&gt;.&lt;/p&gt;</source>
        <extracomment>Simple HTML: keep the tags, the anchors and &quot;{shortcuts}&quot; as they are.</extracomment>
        <translation>&lt;h3&gt;&lt;a name=&quot;export&quot;&gt;&lt;/a&gt;Copying, CSV, printing and PDF&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;The table&apos;s menu (right mouse button, the Menu key or Shift+F10): copy a row
or the whole table (text with tabs, amounts without dots), save the table as CSV
(&lt;i&gt;deposit.csv&lt;/i&gt;, UTF-8, “;” between the fields), print the plan or save it as PDF
(&lt;i&gt;FLI-2011 - deposit plan.pdf&lt;/i&gt;).&lt;/li&gt;
&lt;li&gt;The chart&apos;s menu: copy or save the image (&lt;i&gt;deposit.png&lt;/i&gt;) just as
it is on the screen.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;The calculator&apos;s formulas can also be worked out on the command line: &lt;code&gt;fli-formula --help&lt;/code&gt;.
The full manual is in the pages &lt;code&gt;man fli2011&lt;/code&gt; and &lt;code&gt;man fli-formula&lt;/code&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Справка — Калькулятор ФЛИ-2011</source>
        <extracomment>The help window&apos;s name, &quot; — &quot;, the program&apos;s name: the key table names the window by what stands before &quot; — &quot;.</extracomment>
        <translation>Help — FLI-2011 Calculator</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Действие</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Где</source>
        <translation>Where</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>справка</source>
        <translation>help</translation>
    </message>
    <message>
        <source>&lt;h3&gt;&lt;a name=&quot;inputs&quot;&gt;&lt;/a&gt;Что вводить&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Сумма&lt;/b&gt; — сумма вклада, целое число от 0 до %1 (только цифры;
число, вставленное с точками или пробелами между группами, как «1.000» или «1 000»,
входит своими цифрами).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Процент&lt;/b&gt; — процент &lt;b&gt;в месяц&lt;/b&gt;, не в год: от 20 % до 75 % с шагом
списка (20, 30, 40, 45, 50, 55, 60, 65, 70, 75).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Срок (мес)&lt;/b&gt; — срок в месяцах, от 0 до 100000.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;РУБ&lt;/b&gt;, &lt;b&gt;DOLLAR&lt;/b&gt;, &lt;b&gt;EURO&lt;/b&gt;, &lt;b&gt;ГРИВНА&lt;/b&gt; — валюта только подписывает
суммы; ни одно число от неё не зависит.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Клавишу или вставку, которых поле не примет (букву, лишнюю цифру, «12,5»), поле
не берёт и на две секунды говорит почему: «Только цифры» или «Не больше …».&lt;/p&gt;</source>
        <extracomment>Simple HTML: keep the tags, the anchors and &quot;{shortcuts}&quot; as they are. %1 is the largest sum, written with the language&apos;s group mark: &quot;2.147.483.647&quot;.</extracomment>
        <translation>&lt;h3&gt;&lt;a name=&quot;inputs&quot;&gt;&lt;/a&gt;What to enter&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Amount&lt;/b&gt; — the deposit amount, a whole number from 0 to %1 (digits only;
a number pasted with commas, dots or spaces between the groups of digits, such as “1,000”,
“1.000” or “1&amp;nbsp;000”,
goes in as its digits).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Rate/mo&lt;/b&gt; — the interest rate &lt;b&gt;per month&lt;/b&gt;, not per year: from 20% to 75% in the steps
of the list (20, 30, 40, 45, 50, 55, 60, 65, 70, 75).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Term (mo)&lt;/b&gt; — the term in months, from 0 to 100000.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;RUB&lt;/b&gt;, &lt;b&gt;USD&lt;/b&gt;, &lt;b&gt;EUR&lt;/b&gt;, &lt;b&gt;UAH&lt;/b&gt; — the currency only labels the
amounts; no number depends on it.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;If you type or paste something a box cannot accept (a letter, one digit too many, “12.5”),
the box ignores it and for two seconds tells you why: “Digits only” or “At most …”.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;&lt;a name=&quot;months&quot;&gt;&lt;/a&gt;Как считается месяц&lt;/h3&gt;
&lt;p&gt;Каждый месяц к точной сумме прошлого месяца прибавляется процент от неё:
сумма месяца = сумма прошлого месяца + сумма прошлого месяца &amp;times; процент / 100.
Считается без округления; округляется только то, что показано (ровно половина — к
чётному соседу).&lt;/p&gt;
&lt;p&gt;Пример: 1000 под 45 % на 3 месяца — %1, %2, %3
(1000 + 450 = 1450; 1450 + %4 = %5, показано %2; %5 + %6 = %7,
показано %3).&lt;/p&gt;
&lt;p&gt;Если сумма месяца больше %8, расчёт останавливается на этом месяце:
последняя строка таблицы читается «&amp;gt; %8».&lt;/p&gt;</source>
        <extracomment>Simple HTML: keep the tags, the anchors and &quot;{shortcuts}&quot; as they are. The numbers come written in the language&apos;s style: %1, %2, %3 the months&apos; amounts as the table shows them (&quot;1.450&quot;), %4 to %7 the exact figures of the calculation (&quot;2102,5&quot;), %8 the largest amount (&quot;2.147.483.647&quot;).</extracomment>
        <translation>&lt;h3&gt;&lt;a name=&quot;months&quot;&gt;&lt;/a&gt;How a month is calculated&lt;/h3&gt;
&lt;p&gt;Each month the rate is applied to the previous month&apos;s exact amount and added to it:
month&apos;s amount = previous month&apos;s amount + previous month&apos;s amount &amp;times; rate / 100.
Nothing is rounded in the calculation; only what is shown is rounded (an exact half goes to
the even neighbor).&lt;/p&gt;
&lt;p&gt;Example: 1000 at 45% for 3 months gives %1, %2 and %3
(1000 + 450 = 1450; 1450 + %4 = %5, shown as %2; %5 + %6 = %7,
shown as %3).&lt;/p&gt;
&lt;p&gt;If a month&apos;s amount is greater than %8, the calculation stops at that month:
the last row of the table reads “&amp;gt; %8”.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;&lt;a name=&quot;bonus&quot;&gt;&lt;/a&gt;Расчёт бонусов&lt;/h3&gt;
&lt;p&gt;Панель под логотипом считает бонус — процент от суммы для бонуса, целым числом.
Сумма с бонусом сразу записывается в &lt;b&gt;Сумму&lt;/b&gt; вклада, и план пересчитывается.
Если бонус или сумма с бонусом больше %1, панель пишет «Итог слишком
велик», и Сумма остаётся прежней.&lt;/p&gt;</source>
        <extracomment>Simple HTML: keep the tags, the anchors and &quot;{shortcuts}&quot; as they are. %1 is the largest sum, written with the language&apos;s group mark: &quot;2.147.483.647&quot;.</extracomment>
        <translation>&lt;h3&gt;&lt;a name=&quot;bonus&quot;&gt;&lt;/a&gt;Bonus calculator&lt;/h3&gt;
&lt;p&gt;The panel under the logo works out a bonus: a whole-number percentage of the amount for the bonus.
The amount plus the bonus goes straight into the deposit&apos;s &lt;b&gt;Amount&lt;/b&gt;, and the plan is recalculated.
If the bonus or the amount plus the bonus is greater than %1, the panel says “Total too
large”, and the Amount stays as it was.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Процент в месяц</source>
        <translation>Rate per month</translation>
    </message>
    <message>
        <source>Эффективная ставка в год</source>
        <translation>Effective annual rate</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Калькулятор ФЛИ-2011&lt;/h2&gt;
&lt;p&gt;Программа показывает, как растёт вклад в схеме ФЛИ-2011 месяц за месяцем: сумма,
процент в месяц и срок дают таблицу сумм на конец каждого месяца, итог и график.
Кнопки «Рассчитать» нет: любое изменение сразу пересчитывает всё.&lt;/p&gt;
&lt;p&gt;&lt;a href=&quot;#inputs&quot;&gt;Что вводить&lt;/a&gt; · &lt;a href=&quot;#months&quot;&gt;Как считается месяц&lt;/a&gt; ·
&lt;a href=&quot;#results&quot;&gt;Таблица, итог и график&lt;/a&gt; · &lt;a href=&quot;#bonus&quot;&gt;Расчёт бонусов&lt;/a&gt; ·
&lt;a href=&quot;#keys&quot;&gt;Клавиши&lt;/a&gt; · &lt;a href=&quot;#export&quot;&gt;Копирование, CSV, печать и PDF&lt;/a&gt; ·
&lt;a href=&quot;#yearly&quot;&gt;Процент в месяц и ставка в год&lt;/a&gt;&lt;/p&gt;</source>
        <extracomment>Simple HTML: keep the tags, the anchors and &quot;{shortcuts}&quot; as they are.</extracomment>
        <translation>&lt;h2&gt;FLI-2011 Calculator&lt;/h2&gt;
&lt;p&gt;The program shows how a deposit grows in the FLI-2011 scheme month by month: the amount,
the rate per month and the term give a table of the amounts at the end of each month, the total and a chart.
There is no “Calculate” button: any change recalculates everything at once.&lt;/p&gt;
&lt;p&gt;&lt;a href=&quot;#inputs&quot;&gt;What to enter&lt;/a&gt; · &lt;a href=&quot;#months&quot;&gt;How a month is calculated&lt;/a&gt; ·
&lt;a href=&quot;#results&quot;&gt;Table, total and chart&lt;/a&gt; · &lt;a href=&quot;#bonus&quot;&gt;Bonus calculator&lt;/a&gt; ·
&lt;a href=&quot;#keys&quot;&gt;Keys&lt;/a&gt; · &lt;a href=&quot;#export&quot;&gt;Copying, CSV, printing and PDF&lt;/a&gt; ·
&lt;a href=&quot;#yearly&quot;&gt;Monthly rate and annual rate&lt;/a&gt;&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;&lt;a name=&quot;yearly&quot;&gt;&lt;/a&gt;Процент в месяц и ставка в год&lt;/h3&gt;
&lt;p&gt;Процент калькулятора — &lt;b&gt;в месяц&lt;/b&gt;, а банки называют ставку &lt;b&gt;в год&lt;/b&gt;. Сравнивать
с ней нужно эффективную годовую ставку: процент каждого месяца прибавляется к вкладу, и
в следующем месяце процент начисляется уже и на эту прибавку (ежемесячная капитализация,
сложные проценты). Поэтому за год вклад растёт намного больше, чем на 12 месячных
процентов: при проценте p в месяц — в (1 + p/100)&lt;sup&gt;12&lt;/sup&gt; раз, то есть эффективная
ставка равна ((1 + p/100)&lt;sup&gt;12&lt;/sup&gt; &amp;minus; 1) &amp;times; 100 % годовых.&lt;/p&gt;
{rates}</source>
        <extracomment>Simple HTML: keep the tags, the anchors and &quot;{rates}&quot; as they are.</extracomment>
        <translation>&lt;h3&gt;&lt;a name=&quot;yearly&quot;&gt;&lt;/a&gt;Monthly rate and annual rate&lt;/h3&gt;
&lt;p&gt;The calculator&apos;s rate is &lt;b&gt;per month&lt;/b&gt;, while banks quote their rates &lt;b&gt;per year&lt;/b&gt;.
Compare theirs with the effective annual rate: each month&apos;s interest is added to the
deposit, and from the next month on it earns interest too (monthly compounding, compound
interest). So in a year the deposit grows far more than by twelve monthly rates: at p %
a month it grows (1 + p/100)&lt;sup&gt;12&lt;/sup&gt; times, and the effective annual rate is
((1 + p/100)&lt;sup&gt;12&lt;/sup&gt; &amp;minus; 1) &amp;times; 100 %.&lt;/p&gt;
{rates}</translation>
    </message>
</context>
<context>
    <name>Logo</name>
    <message>
        <source>ФЛИ-2011</source>
        <translation>FLI-2011</translation>
    </message>
    <message>
        <source>калькулятор вкладов</source>
        <translation>deposit calculator</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Процент в месяц: прибавляется к сумме каждый месяц</source>
        <translation>Interest rate per month: added to the amount every month</translation>
    </message>
    <message>
        <source>Срок в месяцах: от 0 до 100000</source>
        <translation>Term in months: from 0 to 100000</translation>
    </message>
    <message>
        <source>Не больше 100000</source>
        <translation>At most 100000</translation>
    </message>
    <message>
        <source>Только цифры</source>
        <translation>Digits only</translation>
    </message>
    <message>
        <source>Калькулятор ФЛИ-2011 ver.%1</source>
        <translation>FLI-2011 Calculator ver.%1</translation>
    </message>
    <message>
        <source>Мес. =30<byte value="xd"/>
Сумма<byte value="xd"/>
Валюта =70</source>
        <extracomment>The table&apos;s columns, one a line: a caption, then &quot;=&quot; and the width in pixels.</extracomment>
        <translation>Mo. =30<byte value="xd"/>
Amount<byte value="xd"/>
Currency =70</translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>План по месяцам: номер месяца, сумма на его конец, валюта. Меню таблицы: правая кнопка мыши или Shift+F10</source>
        <translation>Plan by month: the month&apos;s number, the amount at its end, the currency. Table menu: right mouse button or Shift+F10</translation>
    </message>
    <message>
        <source>вклад.csv</source>
        <translation>deposit.csv</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Срок (мес)</source>
        <translation>Term (months)</translation>
    </message>
    <message>
        <source>Сумма:</source>
        <translation>Amount:</translation>
    </message>
    <message>
        <source>Процент:</source>
        <translation>Rate/mo:</translation>
    </message>
    <message>
        <source>Срок (мес):</source>
        <translation>Term (mo):</translation>
    </message>
    <message>
        <source>Процент</source>
        <translation>Rate per month</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Открыть график роста вклада по месяцам</source>
        <translation>Open the chart of the deposit&apos;s growth by month</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About FLI-2011</translation>
    </message>
    <message>
        <source>Логотип</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Открыть сайт %1</source>
        <translation>Open the website %1</translation>
    </message>
    <message>
        <source>главное окно</source>
        <translation>main window</translation>
    </message>
    <message>
        <source>Сумма вклада: целое число от 0 до %1</source>
        <translation>Deposit amount: a whole number from 0 to %1</translation>
    </message>
    <message>
        <source>Не больше %1</source>
        <translation>At most %1</translation>
    </message>
    <message>
        <source>%1 в месяц — эффективная ставка %2 % годовых с учётом ежемесячной капитализации</source>
        <extracomment>%1 is the list&apos;s entry, &quot;45%&quot;; %2 its effective yearly rate, &quot;8.538,1&quot;. Say &quot;effective&quot;: a bare &quot;% a year with monthly compounding&quot; reads as a nominal rate.</extracomment>
        <translation>%1 a month compounds to an effective annual rate of %2%</translation>
    </message>
</context>
<context>
    <name>MathParse</name>
    <message>
        <source>Ошибка синтаксиса в элементе MathParser<byte value="xd"/>
Обнаружена в позиции %1</source>
        <translation>Syntax error in the MathParser element<byte value="xd"/>
Found at position %1</translation>
    </message>
    <message>
        <source>Ошибка вычисления в элементе MathParser<byte value="xd"/>
Обнаружена в позиции %1</source>
        <translation>Calculation error in the MathParser element<byte value="xd"/>
Found at position %1</translation>
    </message>
</context>
<context>
    <name>NumberStyle</name>
    <message>
        <source>.</source>
        <comment>group mark</comment>
        <extracomment>Written between groups of three digits: &quot;1.450.000&quot;. One character: English &quot;,&quot;; a no-break space where the language groups with blanks.</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>,</source>
        <comment>decimal mark</comment>
        <extracomment>Written before the decimals: &quot;86,4&quot;. One character: English &quot;.&quot;.</extracomment>
        <translation>.</translation>
    </message>
</context>
<context>
    <name>PlanPrint</name>
    <message>
        <source>ФЛИ-2011: план вклада</source>
        <translation>FLI-2011: deposit plan</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Процент</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Срок (мес)</source>
        <translation>Term (months)</translation>
    </message>
    <message>
        <source>Валюта</source>
        <translation>Currency</translation>
    </message>
    <message>
        <source>не выбрана</source>
        <translation>none</translation>
    </message>
    <message>
        <source>Месяц</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>Подготовка страниц…</source>
        <translation>Preparing pages…</translation>
    </message>
    <message>
        <source>Сохранить в PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Сохранение PDF…</source>
        <translation>Saving PDF…</translation>
    </message>
    <message>
        <source>ФЛИ-2011</source>
        <translation>FLI-2011</translation>
    </message>
    <message>
        <source>%1% в месяц (эффективная ставка %2 % годовых)</source>
        <extracomment>The monthly percentage among the printed plan&apos;s inputs, &quot;45&quot;, and its effective yearly rate, &quot;8.538,1&quot;: &quot;45% в месяц (эффективная ставка 8.538,1 % годовых)&quot;.</extracomment>
        <translation>%1% per month (effective annual rate %2%)</translation>
    </message>
</context>
<context>
    <name>PlanSummary</name>
    <message>
        <source>Вклад: %1</source>
        <translation>Deposit: %1</translation>
    </message>
    <message numerus="yes">
        <source>Доход за %n мес.: %1</source>
        <translation>
            <numerusform>Interest over %n month: %1</numerusform>
            <numerusform>Interest over %n months: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Итог через %n мес.: %1</source>
        <translation>
            <numerusform>Total after %n month: %1</numerusform>
            <numerusform>Total after %n months: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Доход: %1</source>
        <translation>Interest: %1</translation>
    </message>
    <message>
        <source>%1, рост в %2 раза</source>
        <extracomment>%1 is the income line, %2 how many times the deposit grew: &quot;86,4&quot;.</extracomment>
        <translation>%1, the deposit grew %2 times</translation>
    </message>
    <message>
        <source>Стр. %1 из %2</source>
        <extracomment>Under every printed page: %1 is the page, %2 how many there are.</extracomment>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>На %1-м мес. сумма превысила %2: план остановлен</source>
        <translation>In month %1 the amount exceeded %2: plan stopped</translation>
    </message>
</context>
<context>
    <name>PlanTip</name>
    <message>
        <source>Расчёта ещё нет: введите сумму вклада</source>
        <translation>Nothing calculated yet: enter the deposit amount</translation>
    </message>
    <message>
        <source>Срок 0 мес.: в плане нет месяцев, табло хранит прежнюю сумму</source>
        <translation>Term 0 months: the plan has no months, the display keeps the previous amount</translation>
    </message>
    <message numerus="yes">
        <source>Итог за %n мес.: %1, доход %2</source>
        <translation>
            <numerusform>Total after %n month: %1, interest %2</numerusform>
            <numerusform>Total after %n months: %1, interest %2</numerusform>
        </translation>
    </message>
    <message>
        <source>План остановлен: за %1-й мес. сумма превысила %2</source>
        <translation>Plan stopped: in month %1 the amount exceeded %2</translation>
    </message>
    <message numerus="yes">
        <source>План остановлен: за %1-й мес. сумма превысила %2; итог за %n мес.: %3, доход %4</source>
        <translation>
            <numerusform>Plan stopped: in month %1 the amount exceeded %2; total after %n month: %3, interest %4</numerusform>
            <numerusform>Plan stopped: in month %1 the amount exceeded %2; total after %n months: %3, interest %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Печать недоступна</source>
        <translation>Printing is unavailable</translation>
    </message>
    <message>
        <source>Не удалось загрузить модуль печати:
%1

Переустановите программу.</source>
        <extracomment>%1 is the system&apos;s reason, in English.</extracomment>
        <translation>The print module could not be loaded:
%1

Please reinstall the program.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Сделано в HiAsm.</source>
        <translation>Made with HiAsm.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ФЛИ-2011</source>
        <translation>FLI-2011</translation>
    </message>
</context>
<context>
    <name>ReadOut</name>
    <message>
        <source>Итог</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Итог: сумма последнего месяца</source>
        <translation>Total: the last month&apos;s amount</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>Это имя папки, а не файла.</source>
        <translation>This is the name of a folder, not of a file.</translation>
    </message>
    <message>
        <source>Такой папки нет.</source>
        <translation>There is no such folder.</translation>
    </message>
    <message>
        <source>Нет прав на запись в эту папку.</source>
        <translation>No permission to write to this folder.</translation>
    </message>
    <message>
        <source>На диске нет места.</source>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Превышена квота на диске.</source>
        <translation>The disk quota is exceeded.</translation>
    </message>
    <message>
        <source>Файл больше, чем позволяет система.</source>
        <translation>The file is larger than the system allows.</translation>
    </message>
    <message>
        <source>Диск доступен только для чтения.</source>
        <translation>The disk is read-only.</translation>
    </message>
    <message>
        <source>Слишком длинное имя файла.</source>
        <translation>The file name is too long.</translation>
    </message>
    <message>
        <source>Нет такого файла или каталога.</source>
        <translation>No such file or folder.</translation>
    </message>
    <message>
        <source>Часть пути не является папкой.</source>
        <translation>Part of the path is not a folder.</translation>
    </message>
    <message>
        <source>Система не принимает такое имя файла.</source>
        <translation>The system does not accept this file name.</translation>
    </message>
    <message>
        <source>Слишком много символьных ссылок в пути.</source>
        <translation>Too many symbolic links in the path.</translation>
    </message>
    <message>
        <source>Слишком много открытых файлов.</source>
        <translation>Too many open files.</translation>
    </message>
    <message>
        <source>Файл занят.</source>
        <translation>The file is in use.</translation>
    </message>
    <message>
        <source>Недостаточно памяти.</source>
        <translation>Not enough memory.</translation>
    </message>
    <message>
        <source>Файловая система не поддерживает эту операцию.</source>
        <translation>The file system does not support this operation.</translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода.</source>
        <translation>Input/output error.</translation>
    </message>
    <message>
        <source>Ошибка записи.</source>
        <translation>Write error.</translation>
    </message>
    <message>
        <source>Ошибка записи: %1 (код системы %2).</source>
        <extracomment>%1 is the system&apos;s own words for the failure, %2 its number.</extracomment>
        <translation>Write error: %1 (system code %2).</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл
%1

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation>Could not save the file
%1

%2</translation>
    </message>
    <message>
        <source>Файл не сохранён</source>
        <translation>File not saved</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Печать…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Сохранить в PDF…</source>
        <translation>Save as PDF…</translation>
    </message>
    <message>
        <source>Меню таблицы</source>
        <translation>Table menu</translation>
    </message>
    <message>
        <source>Копировать строку</source>
        <translation>Copy row</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>Copy table</translation>
    </message>
    <message>
        <source>Сохранить таблицу…</source>
        <translation>Save table…</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Сохранить таблицу</source>
        <translation>Save table</translation>
    </message>
    <message>
        <source>CSV (*.csv)</source>
        <translation>CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Закрыть окно</source>
        <translation>Close window</translation>
    </message>
</context>
<context>
    <name>YearlyRate</name>
    <message>
        <source>%1 %</source>
        <extracomment>A yearly rate with its percent sign: &quot;8.538,1 %&quot;.</extracomment>
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>fli-formula</name>
    <message>
        <source>Использование: fli-formula [-d|--degrees] [-i|--integer] [-n N] [--] ФОРМУЛА [АРГУМЕНТ]...</source>
        <translation>usage: fli-formula [-d|--degrees] [-i|--integer] [-n N] [--] FORMULA [ARG]...</translation>
    </message>
    <message>
        <source>после -n нужно число от 0 до 65535</source>
        <translation>-n needs a count from 0 to 65535</translation>
    </message>
    <message>
        <source>после -n нужно число от 0 до 65535, а не «%1»</source>
        <translation>-n needs a count from 0 to 65535, not &apos;%1&apos;</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»; ФОРМУЛУ, которая начинается с «-», ставят после «--»</source>
        <translation>unknown option &apos;%1&apos;; a FORMULA that starts with &quot;-&quot; goes after &quot;--&quot;</translation>
    </message>
    <message>
        <source>не задана ФОРМУЛА</source>
        <translation>no FORMULA</translation>
    </message>
    <message>
        <source>больше 65535 АРГУМЕНТОВ</source>
        <translation>more than 65535 ARGs</translation>
    </message>
    <message>
        <source>стандартный ввод</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>               fli-formula --help | --version

Вычисляет ФОРМУЛУ элементом формул калькулятора вкладов; АРГУМЕНТ i — это «%i»,
прочитанный как текст («1 000,5» — это 10005).

  -d, --degrees  углы в градусах (иначе в радианах)
  -i, --integer  результат целым числом: округлённым, половины к чётному; вне
                 пределов от -2147483648 до 2147483647 это ошибка вычисления
  -n N           N аргументов (по умолчанию столько, сколько АРГУМЕНТОВ);
                 «%i» без АРГУМЕНТА — это 0
  --help         эта справка
  --version      название и версия
  --             конец параметров (для ФОРМУЛЫ, которая начинается с «-»)

ФОРМУЛА «-» читает формулы со стандартного ввода, по одной в строке, и на каждую
пишет строку: «ok ЗНАЧЕНИЕ» с результатом или «err ВИД ПОЗИЦИЯ», где ВИД — 0 для
ошибки синтаксиса или 1 для ошибки вычисления, а ПОЗИЦИЯ — число символов перед
местом, где ошибка обнаружена.

Без «-» за сообщением об ошибке в стандартном потоке ошибок следуют ФОРМУЛА
и знак «^» под последним символом, прочитанным до того, как ошибка обнаружена.

Коды выхода: 0 — готово; 1 — ошибка синтаксиса (с «-»: сбой стандартного ввода
или вывода); 2 — ошибка вычисления; 64 — ошибка в командной строке.</source>
        <translation>       fli-formula --help | --version

Evaluates FORMULA with the deposit calculator&apos;s formula element; ARG i is &apos;%i&apos;,
read as text (&apos;1 000,5&apos; is 10005).

  -d, --degrees  angles in degrees (radians otherwise)
  -i, --integer  the result as an integer: rounded, halves to even; beyond
                 -2147483648 to 2147483647 it is a calculation error
  -n N           N arguments (default: as many as ARGs); &apos;%i&apos; without
                 an ARG is 0
  --help         this help
  --version      the name and version
  --             ends the options (for a FORMULA that starts with &quot;-&quot;)

FORMULA &quot;-&quot; reads formulas from standard input, one per line, and writes one
line for each: &quot;ok VALUE&quot; with the result, or &quot;err KIND POS&quot; with KIND 0 for a
syntax error or 1 for a calculation error, and POS the number of characters
before the place where it was found.

Without &quot;-&quot;, a failure&apos;s message on standard error is followed by FORMULA and a
caret under the last character read before the failure was found.

Exit codes: 0 done; 1 syntax error (with &quot;-&quot;: standard input or output failed);
2 calculation error; 64 usage error.</translation>
    </message>
</context>
</TS>
