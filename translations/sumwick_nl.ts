<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <extracomment>&quot;RTL&quot; for a language written right to left, &quot;LTR&quot; for any other.</extracomment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>ScreenReader</name>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>min</translation>
    </message>
    <message>
        <source>times</source>
        <translation>keer</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n poging</numerusform>
            <numerusform>%n pogingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <extracomment>Said after the attempts: how many of them were answered right.</extracomment>
        <translation>
            <numerusform>%n goed</numerusform>
            <numerusform>%n goed</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. %1 of %2.</source>
        <extracomment>Said after a right answer, before the new problem: %1 right answers of %2 attempts.</extracomment>
        <translation>Goed zo. %1 van de %2.</translation>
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
    <message>
        <source>%1, %2</source>
        <extracomment>The score: the attempts (%1), then how many of them were answered right (%2). A language may join them with its own comma, or the other way round.</extracomment>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>sumwick::AnswerTile</name>
    <message>
        <source>Press %1 to answer</source>
        <translation>Druk op %1 om te antwoorden</translation>
    </message>
</context>
<context>
    <name>sumwick::TimesTableOptions</name>
    <message>
        <source>all tables mixed</source>
        <extracomment>How a screen reader names the option that draws from every times table.</extracomment>
        <translation>alle tafels door elkaar</translation>
    </message>
    <message>
        <source>1 times table</source>
        <extracomment>How a screen reader names the option of one times table; the other eight follow.</extracomment>
        <translation>tafel van 1</translation>
    </message>
    <message>
        <source>2 times table</source>
        <translation>tafel van 2</translation>
    </message>
    <message>
        <source>3 times table</source>
        <translation>tafel van 3</translation>
    </message>
    <message>
        <source>4 times table</source>
        <translation>tafel van 4</translation>
    </message>
    <message>
        <source>5 times table</source>
        <translation>tafel van 5</translation>
    </message>
    <message>
        <source>6 times table</source>
        <translation>tafel van 6</translation>
    </message>
    <message>
        <source>7 times table</source>
        <translation>tafel van 7</translation>
    </message>
    <message>
        <source>8 times table</source>
        <translation>tafel van 8</translation>
    </message>
    <message>
        <source>9 times table</source>
        <translation>tafel van 9</translation>
    </message>
</context>
<context>
    <name>sumwick::frmcalc</name>
    <message>
        <source>Test Your %1</source>
        <extracomment>%1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>%1-sommen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Optellen</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Aftrekken</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Tafels</translation>
    </message>
    <message>
        <source>score</source>
        <translation>score</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Antwoorden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Mix</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>Laptime</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>Lap time in minutes</source>
        <translation>Duur in minuten</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stops the lap timer</source>
        <translation>Zet de klok stil</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starts the lap timer</source>
        <translation>Zet de klok aan</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Fout!</translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>De tijd is om!</translation>
    </message>
</context>
</TS>
