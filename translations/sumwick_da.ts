<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da" sourcelanguage="en">
<context>
    <name>ScreenReader</name>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>minus</translation>
    </message>
    <message>
        <source>times</source>
        <translation>gange</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n forsøg</numerusform>
            <numerusform>%n forsøg</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <extracomment>Said after the attempts: how many of them were answered right.</extracomment>
        <translation>
            <numerusform>%n rigtig</numerusform>
            <numerusform>%n rigtige</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. %1 of %2.</source>
        <extracomment>Said after a right answer, before the new problem: %1 right answers of %2 attempts.</extracomment>
        <translation>Rigtigt. %1 ud af %2.</translation>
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
        <translation>Tryk på %1 for at svare</translation>
    </message>
</context>
<context>
    <name>sumwick::TimesTableOptions</name>
    <message>
        <source>all tables mixed</source>
        <extracomment>How a screen reader names the option that draws from every times table.</extracomment>
        <translation>alle tabeller blandet</translation>
    </message>
    <message>
        <source>1 times table</source>
        <extracomment>How a screen reader names the option of one times table; the other eight follow.</extracomment>
        <translation>1-tabellen</translation>
    </message>
    <message>
        <source>2 times table</source>
        <translation>2-tabellen</translation>
    </message>
    <message>
        <source>3 times table</source>
        <translation>3-tabellen</translation>
    </message>
    <message>
        <source>4 times table</source>
        <translation>4-tabellen</translation>
    </message>
    <message>
        <source>5 times table</source>
        <translation>5-tabellen</translation>
    </message>
    <message>
        <source>6 times table</source>
        <translation>6-tabellen</translation>
    </message>
    <message>
        <source>7 times table</source>
        <translation>7-tabellen</translation>
    </message>
    <message>
        <source>8 times table</source>
        <translation>8-tabellen</translation>
    </message>
    <message>
        <source>9 times table</source>
        <translation>9-tabellen</translation>
    </message>
</context>
<context>
    <name>sumwick::frmcalc</name>
    <message>
        <source>Test Your %1</source>
        <extracomment>%1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>%1: regn ud!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Minus</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Gange</translation>
    </message>
    <message>
        <source>score</source>
        <translation>point</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Forfra</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Svar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Tabel</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Blandet</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Stopur</translation>
    </message>
    <message>
        <source>Laptime</source>
        <translation>Tid</translation>
    </message>
    <message>
        <source>Lap time in minutes</source>
        <translation>Tid i minutter</translation>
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
        <translation>Stopper uret</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starts the lap timer</source>
        <translation>Starter uret</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Forkert!</translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>Tiden er gået!</translation>
    </message>
</context>
</TS>
