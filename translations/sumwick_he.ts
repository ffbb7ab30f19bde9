<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he" sourcelanguage="en">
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
        <translation>ועוד</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>פחות</translation>
    </message>
    <message>
        <source>times</source>
        <translation>כפול</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The score: the attempts (%1), then how many of them were answered right (%2). A language may join them with its own comma, or the other way round.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>ניסיון אחד</numerusform>
            <numerusform>%n ניסיונות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <extracomment>Said after the attempts: how many of them were answered right.</extracomment>
        <translation>
            <numerusform>תשובה נכונה אחת</numerusform>
            <numerusform>%n תשובות נכונות</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. %1 of %2.</source>
        <extracomment>Said after a right answer, before the new problem: %1 right answers of %2 attempts.</extracomment>
        <translation>נכון. %1 מתוך %2.</translation>
    </message>
    <message>
        <source>%1 %2 %3. 1: %4, 2: %5, 3: %6, 4: %7, 5: %8</source>
        <extracomment>Left operand, operator in words, right operand, then each answer after its key.</extracomment>
        <translation>%1 %2 %3. 1: %4, 2: %5, 3: %6, 4: %7, 5: %8</translation>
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
        <translation>הקישו %1 כדי לענות</translation>
    </message>
</context>
<context>
    <name>sumwick::TimesTableOptions</name>
    <message>
        <source>1 times table</source>
        <extracomment>How a screen reader names the option of one times table; the other eight follow.</extracomment>
        <translation>לוח הכפל של 1</translation>
    </message>
    <message>
        <source>2 times table</source>
        <translation>לוח הכפל של 2</translation>
    </message>
    <message>
        <source>3 times table</source>
        <translation>לוח הכפל של 3</translation>
    </message>
    <message>
        <source>4 times table</source>
        <translation>לוח הכפל של 4</translation>
    </message>
    <message>
        <source>5 times table</source>
        <translation>לוח הכפל של 5</translation>
    </message>
    <message>
        <source>6 times table</source>
        <translation>לוח הכפל של 6</translation>
    </message>
    <message>
        <source>7 times table</source>
        <translation>לוח הכפל של 7</translation>
    </message>
    <message>
        <source>8 times table</source>
        <translation>לוח הכפל של 8</translation>
    </message>
    <message>
        <source>9 times table</source>
        <translation>לוח הכפל של 9</translation>
    </message>
    <message>
        <source>all tables mixed</source>
        <extracomment>How a screen reader names the option that draws from every times table.</extracomment>
        <translation>כל לוחות הכפל מעורבבים</translation>
    </message>
</context>
<context>
    <name>sumwick::frmcalc</name>
    <message>
        <source>Test Your %1</source>
        <extracomment>%1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>תרגול עם %1</translation>
    </message>
    <message>
        <source>score</source>
        <translation>ניקוד</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>איפוס</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>תשובות</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>חיבור</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>חיסור</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>כפל</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>לוח הכפל</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>מעורב</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>שעון</translation>
    </message>
    <message>
        <source>Laptime</source>
        <translation>זמן</translation>
    </message>
    <message>
        <source>Lap time in minutes</source>
        <translation>זמן בדקות</translation>
    </message>
    <message>
        <source>min</source>
        <translation>דק׳</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>עצירה</translation>
    </message>
    <message>
        <source>Stops the lap timer</source>
        <translation>עוצר את השעון</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>התחלה</translation>
    </message>
    <message>
        <source>Starts the lap timer</source>
        <translation>מפעיל את השעון</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>טעות!</translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>הזמן נגמר!</translation>
    </message>
</context>
</TS>
