<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et" sourcelanguage="en">
<context>
    <name>ScreenReader</name>
    <message>
        <source>plus</source>
        <translation>pluss</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>miinus</translation>
    </message>
    <message>
        <source>times</source>
        <translation>korda</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The score: the attempts (%1), then how many of them were answered right (%2). A language may join them with its own comma, or the other way round.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n katse</numerusform>
            <numerusform>%n katset</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <extracomment>Said after the attempts: how many of them were answered right.</extracomment>
        <translation>
            <numerusform>%n õige vastus</numerusform>
            <numerusform>%n õiget vastust</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. %1 of %2.</source>
        <extracomment>Said after a right answer, before the new problem: %1 right answers of %2 attempts.</extracomment>
        <translation>Õige. Õigeid %1, katseid %2.</translation>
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
        <translation>Vastamiseks vajuta %1</translation>
    </message>
</context>
<context>
    <name>sumwick::TimesTableOptions</name>
    <message>
        <source>1 times table</source>
        <extracomment>How a screen reader names the option of one times table; the other eight follow.</extracomment>
        <translation>ühe korrutustabel</translation>
    </message>
    <message>
        <source>2 times table</source>
        <translation>kahe korrutustabel</translation>
    </message>
    <message>
        <source>3 times table</source>
        <translation>kolme korrutustabel</translation>
    </message>
    <message>
        <source>4 times table</source>
        <translation>nelja korrutustabel</translation>
    </message>
    <message>
        <source>5 times table</source>
        <translation>viie korrutustabel</translation>
    </message>
    <message>
        <source>6 times table</source>
        <translation>kuue korrutustabel</translation>
    </message>
    <message>
        <source>7 times table</source>
        <translation>seitsme korrutustabel</translation>
    </message>
    <message>
        <source>8 times table</source>
        <translation>kaheksa korrutustabel</translation>
    </message>
    <message>
        <source>9 times table</source>
        <translation>üheksa korrutustabel</translation>
    </message>
    <message>
        <source>all tables mixed</source>
        <extracomment>How a screen reader names the option that draws from every times table.</extracomment>
        <translation>kõik korrutustabelid segamini</translation>
    </message>
</context>
<context>
    <name>sumwick::frmcalc</name>
    <message>
        <source>Test Your %1</source>
        <extracomment>%1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>%1: arvuta!</translation>
    </message>
    <message>
        <source>score</source>
        <translation>punktid</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Uuesti</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Vastused</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Liida</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Lahuta</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Korruta</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Kõik</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Taimer</translation>
    </message>
    <message>
        <source>Laptime</source>
        <translation>Aeg</translation>
    </message>
    <message>
        <source>Lap time in minutes</source>
        <translation>Aeg minutites</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Stops the lap timer</source>
        <translation>Peatab taimeri</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Alusta</translation>
    </message>
    <message>
        <source>Starts the lap timer</source>
        <translation>Käivitab taimeri</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Vale!</translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>Aeg on läbi!</translation>
    </message>
</context>
</TS>
