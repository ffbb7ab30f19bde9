<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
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
        <translation>زائد</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>ناقص</translation>
    </message>
    <message>
        <source>times</source>
        <translation>ضرب</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The score: the attempts (%1), then how many of them were answered right (%2). A language may join them with its own comma, or the other way round.</extracomment>
        <translation>%1، %2</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n محاولة</numerusform>
            <numerusform>محاولة واحدة</numerusform>
            <numerusform>محاولتان</numerusform>
            <numerusform>%n محاولات</numerusform>
            <numerusform>%n محاولة</numerusform>
            <numerusform>%n محاولة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <extracomment>Said after the attempts: how many of them were answered right.</extracomment>
        <translation>
            <numerusform>%n إجابة صحيحة</numerusform>
            <numerusform>إجابة صحيحة واحدة</numerusform>
            <numerusform>إجابتان صحيحتان</numerusform>
            <numerusform>%n إجابات صحيحة</numerusform>
            <numerusform>%n إجابة صحيحة</numerusform>
            <numerusform>%n إجابة صحيحة</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. %1 of %2.</source>
        <extracomment>Said after a right answer, before the new problem: %1 right answers of %2 attempts.</extracomment>
        <translation>صحيح. %1 من %2.</translation>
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
        <translation>اضغط %1 للإجابة</translation>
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
        <translation>كل جداول الضرب مختلطة</translation>
    </message>
</context>
<context>
    <name>sumwick::frmcalc</name>
    <message>
        <source>Test Your %1</source>
        <extracomment>%1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>احسب بـ%1</translation>
    </message>
    <message>
        <source>score</source>
        <translation>النتيجة</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>من جديد</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>الإجابات</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>الجمع</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>الطرح</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>الضرب</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>الجدول</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>مختلط</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>المؤقت</translation>
    </message>
    <message>
        <source>Laptime</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Lap time in minutes</source>
        <translation>المدة بالدقائق</translation>
    </message>
    <message>
        <source>min</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>توقّف</translation>
    </message>
    <message>
        <source>Stops the lap timer</source>
        <translation>يوقف المؤقت</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>ابدأ</translation>
    </message>
    <message>
        <source>Starts the lap timer</source>
        <translation>يشغّل المؤقت</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>خطأ!</translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>انتهى الوقت!</translation>
    </message>
</context>
</TS>
