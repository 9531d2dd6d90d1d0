<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="ru">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About...</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>ver %1</source>
        <translation>ver %1</translation>
    </message>
    <message>
        <source>Закрыть</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Закрыть окно (Enter или Esc)</source>
        <translation>Закрити вікно (Enter або Esc)</translation>
    </message>
    <message>
        <source>ФЛИ-2011</source>
        <translation>ФЛІ-2011</translation>
    </message>
    <message>
        <source>Программ предназначена для облегчения подсчета доходности вкладов в ФЛИ - 2011.</source>
        <translation>Програма полегшує підрахунок дохідності вкладів у ФЛІ-2011.</translation>
    </message>
    <message>
        <source>Команда ФЛИ-2011<byte value="xd"/>
team@fli-2011.example.org</source>
        <translation>Команда ФЛІ-2011<byte value="xd"/>
team@fli-2011.example.org</translation>
    </message>
    <message>
        <source>--==[Считай вклад заранее]==--</source>
        <translation>--==[Лічи вклад наперед]==--</translation>
    </message>
</context>
<context>
    <name>BonusPanel</name>
    <message>
        <source>Только цифры</source>
        <translation>Лише цифри</translation>
    </message>
    <message>
        <source>Сумма для бонуса: целое число; сумма с бонусом станет новой Суммой вклада</source>
        <translation>Сума для бонусу: ціле число; сума з бонусом стане новою Сумою вкладу</translation>
    </message>
    <message>
        <source>Процент бонуса: целое число процентов от суммы для бонуса</source>
        <translation>Відсоток бонусу: ціле число відсотків від суми для бонусу</translation>
    </message>
    <message>
        <source>Сумма для бонуса</source>
        <translation>Сума для бонусу</translation>
    </message>
    <message>
        <source>Процент бонуса</source>
        <translation>Відсоток бонусу</translation>
    </message>
    <message>
        <source>Бонус на 0</source>
        <extracomment>The bonus sentence before any bonus is computed; the same words as &quot;Бонус на %1 %2&quot;.</extracomment>
        <translation>Бонус на 0</translation>
    </message>
    <message>
        <source>Бонус на %1 %2</source>
        <extracomment>%1 is the bonus, grouped with &quot;.&quot; (1.450); %2 the currency label, or nothing.</extracomment>
        <translation>Бонус на %1 %2</translation>
    </message>
    <message>
        <source>Расчет бонусов:</source>
        <translation>Розрахунок бонусів:</translation>
    </message>
    <message>
        <source>Сумма:</source>
        <translation>Сума:</translation>
    </message>
    <message>
        <source>Итог слишком велик</source>
        <translation>Підсумок завеликий</translation>
    </message>
    <message>
        <source>Бонус на сумму; сумма с бонусом записывается в Сумму вклада, если не больше %1</source>
        <translation>Бонус на суму; сума з бонусом записується в Суму вкладу, якщо не більша за %1</translation>
    </message>
</context>
<context>
    <name>Chart</name>
    <message>
        <source>Точек: %1</source>
        <translation>Точок: %1</translation>
    </message>
    <message>
        <source>Точек: %1, последнее значение: %2</source>
        <translation>Точок: %1, останнє значення: %2</translation>
    </message>
    <message>
        <source>Меню графика</source>
        <translation>Меню графіка</translation>
    </message>
    <message>
        <source>Копировать изображение</source>
        <translation>Копіювати зображення</translation>
    </message>
    <message>
        <source>Сохранить изображение…</source>
        <translation>Зберегти зображення…</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Сохранить изображение</source>
        <translation>Зберегти зображення</translation>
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
        <translation>Графік</translation>
    </message>
    <message>
        <source>Рост вклада: сумма на конец каждого месяца; месяц 1 стоит у отметки 0. Меню: правая кнопка мыши или Shift+F10</source>
        <translation>Зростання вкладу: сума на кінець кожного місяця; місяць 1 стоїть біля позначки 0. Меню: права кнопка миші або Shift+F10</translation>
    </message>
    <message>
        <source>вклад.png</source>
        <translation>вклад.png</translation>
    </message>
    <message>
        <source>окно графика</source>
        <translation>вікно графіка</translation>
    </message>
    <message>
        <source>Мес. %1: %2</source>
        <extracomment>One month of the chart, as the table numbers it: &quot;Мес. 7: 13.476 Руб.&quot;.</extracomment>
        <translation>Міс. %1: %2</translation>
    </message>
    <message>
        <source>График за 1 мес.: %1</source>
        <extracomment>The chart&apos;s description for a plan of one month; %1 is its amount.</extracomment>
        <translation>Графік за 1 міс.: %1</translation>
    </message>
    <message numerus="yes">
        <source>График за %n мес.: от %1 в месяце 1 до %2 в месяце %n</source>
        <extracomment>The chart&apos;s description: the plan&apos;s months, the first month&apos;s amount and the last one&apos;s: &quot;График за 12 мес.: от 1.450 Руб. в месяце 1 до 86.381 Руб. в месяце 12&quot;.</extracomment>
        <translation>
            <numerusform>Графік за %n міс.: від %1 у місяці 1 до %2 у місяці %n</numerusform>
            <numerusform>Графік за %n міс.: від %1 у місяці 1 до %2 у місяці %n</numerusform>
            <numerusform>Графік за %n міс.: від %1 у місяці 1 до %2 у місяці %n</numerusform>
        </translation>
    </message>
    <message>
        <source>График пуст</source>
        <translation>Графік порожній</translation>
    </message>
    <message>
        <source>Первый месяц</source>
        <translation>Перший місяць</translation>
    </message>
    <message>
        <source>Предыдущий месяц</source>
        <translation>Попередній місяць</translation>
    </message>
    <message>
        <source>Следующий месяц</source>
        <translation>Наступний місяць</translation>
    </message>
    <message>
        <source>Последний месяц</source>
        <translation>Останній місяць</translation>
    </message>
</context>
<context>
    <name>ContextMenu</name>
    <message>
        <source>Открыть меню</source>
        <translation>Відкрити меню</translation>
    </message>
</context>
<context>
    <name>Currency</name>
    <message>
        <source>РУБ</source>
        <translation>РУБ</translation>
    </message>
    <message>
        <source>Руб.</source>
        <translation>Руб.</translation>
    </message>
    <message>
        <source>Суммы в рублях: меняется только подпись, не числа</source>
        <translation>Суми в рублях: змінюється лише позначка, не числа</translation>
    </message>
    <message>
        <source>DOLLAR</source>
        <translation>ДОЛАР</translation>
    </message>
    <message>
        <source>$</source>
        <translation>$</translation>
    </message>
    <message>
        <source>Суммы в долларах: меняется только подпись, не числа</source>
        <translation>Суми в доларах: змінюється лише позначка, не числа</translation>
    </message>
    <message>
        <source>EURO</source>
        <translation>ЄВРО</translation>
    </message>
    <message>
        <source>€</source>
        <translation>€</translation>
    </message>
    <message>
        <source>Суммы в евро: меняется только подпись, не числа</source>
        <translation>Суми в євро: змінюється лише позначка, не числа</translation>
    </message>
    <message>
        <source>ГРИВНА</source>
        <translation>ГРИВНЯ</translation>
    </message>
    <message>
        <source>Грив.</source>
        <translation>грн</translation>
    </message>
    <message>
        <source>Суммы в гривнах: меняется только подпись, не числа</source>
        <translation>Суми в гривнях: змінюється лише позначка, не числа</translation>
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
        <translation>&lt;h3&gt;&lt;a name=&quot;results&quot;&gt;&lt;/a&gt;Таблиця, підсумок і графік&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Таблиця&lt;/b&gt; праворуч: номер місяця, сума на його кінець (групи по три цифри через пробіл),
валюта.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Підсумок&lt;/b&gt; — табло під полями: сума останнього місяця, що вміщується.
Якщо в усіх розрядах прочерки, не вмістився жоден місяць. Якщо строк — 0 місяців, табло
залишає попереднє число; підказка над табло називає підсумок плану, кількість місяців і
дохід.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Графік&lt;/b&gt; відкриває вікно зі зростанням вкладу: сума на кінець кожного місяця,
місяць 1 стоїть біля позначки 0.&lt;/li&gt;
&lt;/ul&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;&lt;a name=&quot;keys&quot;&gt;&lt;/a&gt;Клавиши&lt;/h3&gt;
{shortcuts}
&lt;p&gt;Tab и Shift+Tab переходят между полями окна; Enter нажимает кнопку окна по умолчанию.&lt;/p&gt;</source>
        <extracomment>Simple HTML: keep the tags, the anchors and &quot;{shortcuts}&quot; as they are.</extracomment>
        <translation>&lt;h3&gt;&lt;a name=&quot;keys&quot;&gt;&lt;/a&gt;Клавіші&lt;/h3&gt;
{shortcuts}
&lt;p&gt;Tab і Shift+Tab переходять між полями вікна; Enter натискає типову кнопку вікна.&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;&lt;a name=&quot;export&quot;&gt;&lt;/a&gt;Копіювання, CSV, друк і PDF&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Меню таблиці (права кнопка миші, клавіша Menu або Shift+F10): копіювати рядок
або всю таблицю (текст із табуляціями, суми без крапок), зберегти таблицю в CSV
(&lt;i&gt;вклад.csv&lt;/i&gt;, UTF-8, «;» між полями), надрукувати план або зберегти його в PDF
(&lt;i&gt;ФЛІ-2011 - план вкладу.pdf&lt;/i&gt;).&lt;/li&gt;
&lt;li&gt;Меню графіка: копіювати чи зберегти зображення (&lt;i&gt;вклад.png&lt;/i&gt;) таким,
яким воно є на екрані.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Формули калькулятора можна обчислювати й у командному рядку: &lt;code&gt;fli-formula --help&lt;/code&gt;.
Повний посібник — сторінки &lt;code&gt;man fli2011&lt;/code&gt; і &lt;code&gt;man fli-formula&lt;/code&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Справка — Калькулятор ФЛИ-2011</source>
        <extracomment>The help window&apos;s name, &quot; — &quot;, the program&apos;s name: the key table names the window by what stands before &quot; — &quot;.</extracomment>
        <translation>Довідка — Калькулятор ФЛІ-2011</translation>
    </message>
    <message>
        <source>Клавиши</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>Действие</source>
        <translation>Дія</translation>
    </message>
    <message>
        <source>Где</source>
        <translation>Де</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>справка</source>
        <translation>довідка</translation>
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
        <translation>&lt;h3&gt;&lt;a name=&quot;inputs&quot;&gt;&lt;/a&gt;Що вводити&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;&lt;b&gt;Сума&lt;/b&gt; — сума вкладу, ціле число від 0 до %1 (лише цифри;
з числа, вставленого з крапками чи пробілами між групами, як «1.000» або «1&amp;nbsp;000»,
поле бере тільки цифри).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Відсоток&lt;/b&gt; — відсоток &lt;b&gt;на місяць&lt;/b&gt;, а не на рік: від 20 % до 75 % за
списком (20, 30, 40, 45, 50, 55, 60, 65, 70, 75).&lt;/li&gt;
&lt;li&gt;&lt;b&gt;Строк (міс)&lt;/b&gt; — строк у місяцях, від 0 до 100000.&lt;/li&gt;
&lt;li&gt;&lt;b&gt;РУБ&lt;/b&gt;, &lt;b&gt;ДОЛАР&lt;/b&gt;, &lt;b&gt;ЄВРО&lt;/b&gt;, &lt;b&gt;ГРИВНЯ&lt;/b&gt; — валюта лише підписує
суми; жодне число від неї не залежить.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;Клавішу чи вставку, яких поле не приймає (літеру, зайву цифру, «12,5»), поле
не бере й на дві секунди пояснює чому: «Лише цифри» або «Не більше …».&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;&lt;a name=&quot;months&quot;&gt;&lt;/a&gt;Як рахується місяць&lt;/h3&gt;
&lt;p&gt;Щомісяця до точної суми попереднього місяця додається відсоток від неї:
сума місяця = сума попереднього місяця + сума попереднього місяця &amp;times; відсоток / 100.
Рахується без округлення; округлюється лише те, що показано (рівно половина — до
парного сусіда).&lt;/p&gt;
&lt;p&gt;Приклад: 1000 під 45 % на 3 місяці — %1, %2, %3
(1000 + 450 = 1450; 1450 + %4 = %5, показано %2; %5 + %6 = %7,
показано %3).&lt;/p&gt;
&lt;p&gt;Якщо сума місяця більша за %8, розрахунок зупиняється на цьому місяці:
останній рядок таблиці показує «&amp;gt; %8».&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;&lt;a name=&quot;bonus&quot;&gt;&lt;/a&gt;Расчёт бонусов&lt;/h3&gt;
&lt;p&gt;Панель под логотипом считает бонус — процент от суммы для бонуса, целым числом.
Сумма с бонусом сразу записывается в &lt;b&gt;Сумму&lt;/b&gt; вклада, и план пересчитывается.
Если бонус или сумма с бонусом больше %1, панель пишет «Итог слишком
велик», и Сумма остаётся прежней.&lt;/p&gt;</source>
        <extracomment>Simple HTML: keep the tags, the anchors and &quot;{shortcuts}&quot; as they are. %1 is the largest sum, written with the language&apos;s group mark: &quot;2.147.483.647&quot;.</extracomment>
        <translation>&lt;h3&gt;&lt;a name=&quot;bonus&quot;&gt;&lt;/a&gt;Розрахунок бонусів&lt;/h3&gt;
&lt;p&gt;Панель під логотипом рахує бонус — відсоток від суми для бонусу, цілим числом.
Сума з бонусом одразу записується в &lt;b&gt;Суму&lt;/b&gt; вкладу, і план перераховується.
Якщо бонус чи сума з бонусом більші за %1, панель пише «Підсумок
завеликий», і Сума лишається попередньою.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Процент в месяц</source>
        <translation>Відсоток на місяць</translation>
    </message>
    <message>
        <source>Эффективная ставка в год</source>
        <translation>Ефективна річна ставка</translation>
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
        <translation>&lt;h2&gt;Калькулятор ФЛІ-2011&lt;/h2&gt;
&lt;p&gt;Програма показує, як росте вклад у схемі ФЛІ-2011 місяць за місяцем: сума,
відсоток на місяць і строк дають таблицю сум на кінець кожного місяця, підсумок і графік.
Кнопки «Розрахувати» немає: будь-яка зміна одразу все перераховує.&lt;/p&gt;
&lt;p&gt;&lt;a href=&quot;#inputs&quot;&gt;Що вводити&lt;/a&gt; · &lt;a href=&quot;#months&quot;&gt;Як рахується місяць&lt;/a&gt; ·
&lt;a href=&quot;#results&quot;&gt;Таблиця, підсумок і графік&lt;/a&gt; · &lt;a href=&quot;#bonus&quot;&gt;Розрахунок бонусів&lt;/a&gt; ·
&lt;a href=&quot;#keys&quot;&gt;Клавіші&lt;/a&gt; · &lt;a href=&quot;#export&quot;&gt;Копіювання, CSV, друк і PDF&lt;/a&gt; ·
&lt;a href=&quot;#yearly&quot;&gt;Відсоток на місяць і ставка на рік&lt;/a&gt;&lt;/p&gt;</translation>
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
        <translation>&lt;h3&gt;&lt;a name=&quot;yearly&quot;&gt;&lt;/a&gt;Відсоток на місяць і ставка на рік&lt;/h3&gt;
&lt;p&gt;Відсоток калькулятора — &lt;b&gt;на місяць&lt;/b&gt;, а банки називають ставку &lt;b&gt;на рік&lt;/b&gt;. Порівнювати
з нею треба ефективну річну ставку: відсоток кожного місяця додається до вкладу, і
наступного місяця відсоток нараховується вже й на цю добавку (щомісячна капіталізація,
складні відсотки). Тому за рік вклад зростає набагато більше, ніж на 12 місячних
відсотків: за відсотка p на місяць — у (1 + p/100)&lt;sup&gt;12&lt;/sup&gt; разів, тобто ефективна
ставка дорівнює ((1 + p/100)&lt;sup&gt;12&lt;/sup&gt; &amp;minus; 1) &amp;times; 100 % річних.&lt;/p&gt;
{rates}</translation>
    </message>
</context>
<context>
    <name>Logo</name>
    <message>
        <source>ФЛИ-2011</source>
        <translation>ФЛІ-2011</translation>
    </message>
    <message>
        <source>калькулятор вкладов</source>
        <translation>калькулятор вкладів</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Процент в месяц: прибавляется к сумме каждый месяц</source>
        <translation>Відсоток на місяць: додається до суми щомісяця</translation>
    </message>
    <message>
        <source>Срок в месяцах: от 0 до 100000</source>
        <translation>Строк у місяцях: від 0 до 100000</translation>
    </message>
    <message>
        <source>Не больше 100000</source>
        <translation>Не більше 100000</translation>
    </message>
    <message>
        <source>Только цифры</source>
        <translation>Лише цифри</translation>
    </message>
    <message>
        <source>Калькулятор ФЛИ-2011 ver.%1</source>
        <translation>Калькулятор ФЛІ-2011 ver.%1</translation>
    </message>
    <message>
        <source>Мес. =30<byte value="xd"/>
Сумма<byte value="xd"/>
Валюта =70</source>
        <extracomment>The table&apos;s columns, one a line: a caption, then &quot;=&quot; and the width in pixels.</extracomment>
        <translation>Міс. =30<byte value="xd"/>
Сума<byte value="xd"/>
Валюта =70</translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation>Таблиця</translation>
    </message>
    <message>
        <source>План по месяцам: номер месяца, сумма на его конец, валюта. Меню таблицы: правая кнопка мыши или Shift+F10</source>
        <translation>План за місяцями: номер місяця, сума на його кінець, валюта. Меню таблиці: права кнопка миші або Shift+F10</translation>
    </message>
    <message>
        <source>вклад.csv</source>
        <translation>вклад.csv</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Срок (мес)</source>
        <translation>Строк (міс)</translation>
    </message>
    <message>
        <source>Сумма:</source>
        <translation>Сума:</translation>
    </message>
    <message>
        <source>Процент:</source>
        <translation>Відсоток:</translation>
    </message>
    <message>
        <source>Срок (мес):</source>
        <translation>Строк (міс):</translation>
    </message>
    <message>
        <source>Процент</source>
        <translation>Відсоток</translation>
    </message>
    <message>
        <source>График</source>
        <translation>Графік</translation>
    </message>
    <message>
        <source>Открыть график роста вклада по месяцам</source>
        <translation>Відкрити графік зростання вкладу за місяцями</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source>Логотип</source>
        <translation>Логотип</translation>
    </message>
    <message>
        <source>Открыть сайт %1</source>
        <translation>Відкрити сайт %1</translation>
    </message>
    <message>
        <source>главное окно</source>
        <translation>головне вікно</translation>
    </message>
    <message>
        <source>Сумма вклада: целое число от 0 до %1</source>
        <translation>Сума вкладу: ціле число від 0 до %1</translation>
    </message>
    <message>
        <source>Не больше %1</source>
        <translation>Не більше %1</translation>
    </message>
    <message>
        <source>%1 в месяц — эффективная ставка %2 % годовых с учётом ежемесячной капитализации</source>
        <extracomment>%1 is the list&apos;s entry, &quot;45%&quot;; %2 its effective yearly rate, &quot;8.538,1&quot;. Say &quot;effective&quot;: a bare &quot;% a year with monthly compounding&quot; reads as a nominal rate.</extracomment>
        <translation>%1 на місяць — ефективна ставка %2 % річних з урахуванням щомісячної капіталізації</translation>
    </message>
</context>
<context>
    <name>MathParse</name>
    <message>
        <source>Ошибка синтаксиса в элементе MathParser<byte value="xd"/>
Обнаружена в позиции %1</source>
        <translation>Синтаксична помилка в елементі MathParser<byte value="xd"/>
Виявлена в позиції %1</translation>
    </message>
    <message>
        <source>Ошибка вычисления в элементе MathParser<byte value="xd"/>
Обнаружена в позиции %1</source>
        <translation>Помилка обчислення в елементі MathParser<byte value="xd"/>
Виявлена в позиції %1</translation>
    </message>
</context>
<context>
    <name>NumberStyle</name>
    <message>
        <source>.</source>
        <comment>group mark</comment>
        <extracomment>Written between groups of three digits: &quot;1.450.000&quot;. One character: English &quot;,&quot;; a no-break space where the language groups with blanks.</extracomment>
        <translation>&#xa0;</translation>
    </message>
    <message>
        <source>,</source>
        <comment>decimal mark</comment>
        <extracomment>Written before the decimals: &quot;86,4&quot;. One character: English &quot;.&quot;.</extracomment>
        <translation>,</translation>
    </message>
</context>
<context>
    <name>PlanPrint</name>
    <message>
        <source>ФЛИ-2011: план вклада</source>
        <translation>ФЛІ-2011: план вкладу</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Процент</source>
        <translation>Відсоток</translation>
    </message>
    <message>
        <source>Срок (мес)</source>
        <translation>Строк (міс)</translation>
    </message>
    <message>
        <source>Валюта</source>
        <translation>Валюта</translation>
    </message>
    <message>
        <source>не выбрана</source>
        <translation>не вибрана</translation>
    </message>
    <message>
        <source>Месяц</source>
        <translation>Місяць</translation>
    </message>
    <message>
        <source>Подготовка страниц…</source>
        <translation>Підготовка сторінок…</translation>
    </message>
    <message>
        <source>Сохранить в PDF</source>
        <translation>Зберегти в PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Сохранение PDF…</source>
        <translation>Збереження PDF…</translation>
    </message>
    <message>
        <source>ФЛИ-2011</source>
        <translation>ФЛІ-2011</translation>
    </message>
    <message>
        <source>%1% в месяц (эффективная ставка %2 % годовых)</source>
        <extracomment>The monthly percentage among the printed plan&apos;s inputs, &quot;45&quot;, and its effective yearly rate, &quot;8.538,1&quot;: &quot;45% в месяц (эффективная ставка 8.538,1 % годовых)&quot;.</extracomment>
        <translation>%1% на місяць (ефективна ставка %2 % річних)</translation>
    </message>
</context>
<context>
    <name>PlanSummary</name>
    <message>
        <source>Вклад: %1</source>
        <translation>Вклад: %1</translation>
    </message>
    <message numerus="yes">
        <source>Доход за %n мес.: %1</source>
        <translation>
            <numerusform>Дохід за %n місяць: %1</numerusform>
            <numerusform>Дохід за %n місяці: %1</numerusform>
            <numerusform>Дохід за %n місяців: %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Итог через %n мес.: %1</source>
        <translation>
            <numerusform>Підсумок через %n місяць: %1</numerusform>
            <numerusform>Підсумок через %n місяці: %1</numerusform>
            <numerusform>Підсумок через %n місяців: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Доход: %1</source>
        <translation>Дохід: %1</translation>
    </message>
    <message>
        <source>%1, рост в %2 раза</source>
        <extracomment>%1 is the income line, %2 how many times the deposit grew: &quot;86,4&quot;.</extracomment>
        <translation>%1, зростання в %2 раза</translation>
    </message>
    <message>
        <source>Стр. %1 из %2</source>
        <extracomment>Under every printed page: %1 is the page, %2 how many there are.</extracomment>
        <translation>Стор. %1 з %2</translation>
    </message>
    <message>
        <source>На %1-м мес. сумма превысила %2: план остановлен</source>
        <translation>На %1-му міс. сума перевищила %2: план зупинено</translation>
    </message>
</context>
<context>
    <name>PlanTip</name>
    <message>
        <source>Расчёта ещё нет: введите сумму вклада</source>
        <translation>Розрахунку ще немає: введіть суму вкладу</translation>
    </message>
    <message>
        <source>Срок 0 мес.: в плане нет месяцев, табло хранит прежнюю сумму</source>
        <translation>Строк 0 міс.: у плані немає місяців, табло зберігає попередню суму</translation>
    </message>
    <message numerus="yes">
        <source>Итог за %n мес.: %1, доход %2</source>
        <translation>
            <numerusform>Підсумок за %n місяць: %1, дохід %2</numerusform>
            <numerusform>Підсумок за %n місяці: %1, дохід %2</numerusform>
            <numerusform>Підсумок за %n місяців: %1, дохід %2</numerusform>
        </translation>
    </message>
    <message>
        <source>План остановлен: за %1-й мес. сумма превысила %2</source>
        <translation>План зупинено: за %1-й міс. сума перевищила %2</translation>
    </message>
    <message numerus="yes">
        <source>План остановлен: за %1-й мес. сумма превысила %2; итог за %n мес.: %3, доход %4</source>
        <translation>
            <numerusform>План зупинено: за %1-й міс. сума перевищила %2; підсумок за %n місяць: %3, дохід %4</numerusform>
            <numerusform>План зупинено: за %1-й міс. сума перевищила %2; підсумок за %n місяці: %3, дохід %4</numerusform>
            <numerusform>План зупинено: за %1-й міс. сума перевищила %2; підсумок за %n місяців: %3, дохід %4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintModule</name>
    <message>
        <source>Печать недоступна</source>
        <translation>Друк недоступний</translation>
    </message>
    <message>
        <source>Не удалось загрузить модуль печати:
%1

Переустановите программу.</source>
        <extracomment>%1 is the system&apos;s reason, in English.</extracomment>
        <translation>Не вдалося завантажити модуль друку:
%1

Перевстановіть програму.</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Сделано в HiAsm.</source>
        <translation>Зроблено в HiAsm.</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Отмена</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>ФЛИ-2011</source>
        <translation>ФЛІ-2011</translation>
    </message>
</context>
<context>
    <name>ReadOut</name>
    <message>
        <source>Итог</source>
        <translation>Підсумок</translation>
    </message>
    <message>
        <source>Итог: сумма последнего месяца</source>
        <translation>Підсумок: сума останнього місяця</translation>
    </message>
</context>
<context>
    <name>SaveFailure</name>
    <message>
        <source>Это имя папки, а не файла.</source>
        <translation>Це ім’я теки, а не файлу.</translation>
    </message>
    <message>
        <source>Такой папки нет.</source>
        <translation>Такої теки немає.</translation>
    </message>
    <message>
        <source>Нет прав на запись в эту папку.</source>
        <translation>Немає прав на запис у цю теку.</translation>
    </message>
    <message>
        <source>На диске нет места.</source>
        <translation>На диску немає місця.</translation>
    </message>
    <message>
        <source>Превышена квота на диске.</source>
        <translation>Перевищено квоту на диску.</translation>
    </message>
    <message>
        <source>Файл больше, чем позволяет система.</source>
        <translation>Файл більший, ніж дозволяє система.</translation>
    </message>
    <message>
        <source>Диск доступен только для чтения.</source>
        <translation>Диск доступний лише для читання.</translation>
    </message>
    <message>
        <source>Слишком длинное имя файла.</source>
        <translation>Задовге ім’я файлу.</translation>
    </message>
    <message>
        <source>Нет такого файла или каталога.</source>
        <translation>Немає такого файлу чи каталогу.</translation>
    </message>
    <message>
        <source>Часть пути не является папкой.</source>
        <translation>Частина шляху не є текою.</translation>
    </message>
    <message>
        <source>Система не принимает такое имя файла.</source>
        <translation>Система не приймає такого імені файлу.</translation>
    </message>
    <message>
        <source>Слишком много символьных ссылок в пути.</source>
        <translation>Забагато символьних посилань у шляху.</translation>
    </message>
    <message>
        <source>Слишком много открытых файлов.</source>
        <translation>Забагато відкритих файлів.</translation>
    </message>
    <message>
        <source>Файл занят.</source>
        <translation>Файл зайнятий.</translation>
    </message>
    <message>
        <source>Недостаточно памяти.</source>
        <translation>Недостатньо пам’яті.</translation>
    </message>
    <message>
        <source>Файловая система не поддерживает эту операцию.</source>
        <translation>Файлова система не підтримує цю операцію.</translation>
    </message>
    <message>
        <source>Ошибка ввода-вывода.</source>
        <translation>Помилка введення-виведення.</translation>
    </message>
    <message>
        <source>Ошибка записи.</source>
        <translation>Помилка запису.</translation>
    </message>
    <message>
        <source>Ошибка записи: %1 (код системы %2).</source>
        <extracomment>%1 is the system&apos;s own words for the failure, %2 its number.</extracomment>
        <translation>Помилка запису: %1 (системний код %2).</translation>
    </message>
    <message>
        <source>Не удалось сохранить файл
%1

%2</source>
        <extracomment>%1 is the file&apos;s path, %2 why it could not be saved.</extracomment>
        <translation>Не вдалося зберегти файл
%1

%2</translation>
    </message>
    <message>
        <source>Файл не сохранён</source>
        <translation>Файл не збережено</translation>
    </message>
</context>
<context>
    <name>Table</name>
    <message>
        <source>Печать…</source>
        <translation>Друк…</translation>
    </message>
    <message>
        <source>Сохранить в PDF…</source>
        <translation>Зберегти в PDF…</translation>
    </message>
    <message>
        <source>Меню таблицы</source>
        <translation>Меню таблиці</translation>
    </message>
    <message>
        <source>Копировать строку</source>
        <translation>Копіювати рядок</translation>
    </message>
    <message>
        <source>Копировать таблицу</source>
        <translation>Копіювати таблицю</translation>
    </message>
    <message>
        <source>Сохранить таблицу…</source>
        <translation>Зберегти таблицю…</translation>
    </message>
    <message>
        <source>Справка</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Сохранить таблицу</source>
        <translation>Зберегти таблицю</translation>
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
        <translation>Закрити вікно</translation>
    </message>
</context>
<context>
    <name>YearlyRate</name>
    <message>
        <source>%1 %</source>
        <extracomment>A yearly rate with its percent sign: &quot;8.538,1 %&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>fli-formula</name>
    <message>
        <source>Использование: fli-formula [-d|--degrees] [-i|--integer] [-n N] [--] ФОРМУЛА [АРГУМЕНТ]...</source>
        <translation>Використання: fli-formula [-d|--degrees] [-i|--integer] [-n N] [--] ФОРМУЛА [АРГУМЕНТ]...</translation>
    </message>
    <message>
        <source>после -n нужно число от 0 до 65535</source>
        <translation>після -n потрібне число від 0 до 65535</translation>
    </message>
    <message>
        <source>после -n нужно число от 0 до 65535, а не «%1»</source>
        <translation>після -n потрібне число від 0 до 65535, а не «%1»</translation>
    </message>
    <message>
        <source>неизвестный параметр «%1»; ФОРМУЛУ, которая начинается с «-», ставят после «--»</source>
        <translation>невідомий параметр «%1»; ФОРМУЛУ, що починається з «-», пишуть після «--»</translation>
    </message>
    <message>
        <source>не задана ФОРМУЛА</source>
        <translation>не задано ФОРМУЛИ</translation>
    </message>
    <message>
        <source>больше 65535 АРГУМЕНТОВ</source>
        <translation>понад 65535 АРГУМЕНТІВ</translation>
    </message>
    <message>
        <source>стандартный ввод</source>
        <translation>стандартне введення</translation>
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
        <translation>              fli-formula --help | --version

Обчислює ФОРМУЛУ елементом формул калькулятора вкладів; АРГУМЕНТ i — це «%i»,
прочитаний як текст («1 000,5» — це 10005).

  -d, --degrees  кути в градусах (інакше в радіанах)
  -i, --integer  результат цілим числом: округленим, половини до парного; поза
                 межами від -2147483648 до 2147483647 це помилка обчислення
  -n N           N аргументів (типово стільки, скільки АРГУМЕНТІВ);
                 «%i» без АРГУМЕНТУ — це 0
  --help         ця довідка
  --version      назва і версія
  --             кінець параметрів (для ФОРМУЛИ, що починається з «-»)

ФОРМУЛА «-» читає формули зі стандартного введення, по одній у рядку, і на кожну
пише рядок: «ok ЗНАЧЕННЯ» з результатом або «err ВИД ПОЗИЦІЯ», де ВИД — 0 для
синтаксичної помилки або 1 для помилки обчислення, а ПОЗИЦІЯ — кількість
символів перед місцем, де помилку виявлено.

Без «-» за повідомленням про помилку в стандартному потоці помилок ідуть
ФОРМУЛА і знак «^» під останнім символом, прочитаним до того, як помилку
виявлено.

Коди виходу: 0 — готово; 1 — синтаксична помилка (з «-»: збій стандартного
введення або виведення); 2 — помилка обчислення; 64 — помилка в командному
рядку.</translation>
    </message>
</context>
</TS>
