<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written right to left, &quot;LTR&quot; for any other.</extracomment>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>plus</source>
        <translation>به‌علاوهٔ</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>منهای</translation>
    </message>
    <message>
        <source>times</source>
        <translation>ضرب در</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The score: the attempts (%1), then how many of them were answered right (%2). A language may join them with its own comma, or the other way round.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n تلاش</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <extracomment>Said after the attempts: how many of them were answered right.</extracomment>
        <translation>
            <numerusform>%n پاسخ درست</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. %1 of %2.</source>
        <extracomment>Said after a right answer, before the new problem: %1 right answers of %2 attempts.</extracomment>
        <translation>درست است. %1 از %2.</translation>
    </message>
    <message>
        <source>%1 %2 %3. 1: %4, 2: %5, 3: %6, 4: %7, 5: %8</source>
        <extracomment>Left operand, operator in words, right operand, then each answer after its key.</extracomment>
        <translation>%1 %2 %3. 1: %4، 2: %5، 3: %6، 4: %7، 5: %8</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A page&apos;s tab, as a screen reader names it: the caption, then the page&apos;s problem.</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>sumwick::AnswerTile</name>
    <message>
        <source>Press %1 to answer</source>
        <translation>برای پاسخ، %1 را بزن</translation>
    </message>
</context>
<context>
    <name>sumwick::TimesTableOptions</name>
    <message>
        <source>1 times table</source>
        <extracomment>How a screen reader names the option of one times table; the other eight follow.</extracomment>
        <translation>جدول ضرب 1</translation>
    </message>
    <message>
        <source>2 times table</source>
        <translation>جدول ضرب 2</translation>
    </message>
    <message>
        <source>3 times table</source>
        <translation>جدول ضرب 3</translation>
    </message>
    <message>
        <source>4 times table</source>
        <translation>جدول ضرب 4</translation>
    </message>
    <message>
        <source>5 times table</source>
        <translation>جدول ضرب 5</translation>
    </message>
    <message>
        <source>6 times table</source>
        <translation>جدول ضرب 6</translation>
    </message>
    <message>
        <source>7 times table</source>
        <translation>جدول ضرب 7</translation>
    </message>
    <message>
        <source>8 times table</source>
        <translation>جدول ضرب 8</translation>
    </message>
    <message>
        <source>9 times table</source>
        <translation>جدول ضرب 9</translation>
    </message>
    <message>
        <source>all tables mixed</source>
        <extracomment>How a screen reader names the option that draws from every times table.</extracomment>
        <translation>همهٔ جدول‌ها با هم</translation>
    </message>
</context>
<context>
    <name>sumwick::frmcalc</name>
    <message>
        <source>Test Your %1</source>
        <extracomment>%1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>حساب با %1</translation>
    </message>
    <message>
        <source>score</source>
        <translation>امتیاز</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>از نو</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>پاسخ‌ها</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>جمع</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>تفریق</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>ضرب</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>جدول</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>همه</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>زمان‌سنج</translation>
    </message>
    <message>
        <source>Laptime</source>
        <translation>زمان</translation>
    </message>
    <message>
        <source>Lap time in minutes</source>
        <translation>زمان به دقیقه</translation>
    </message>
    <message>
        <source>min</source>
        <translation>دقیقه</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>توقف</translation>
    </message>
    <message>
        <source>Stops the lap timer</source>
        <translation>زمان‌سنج را نگه می‌دارد</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>شروع</translation>
    </message>
    <message>
        <source>Starts the lap timer</source>
        <translation>زمان‌سنج را روشن می‌کند</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>غلط!</translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>وقت تمام شد!</translation>
    </message>
</context>
</TS>
