<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu" sourcelanguage="en">
<context>
    <name>ScreenReader</name>
    <message>
        <source>plus</source>
        <translation>plusz</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>mínusz</translation>
    </message>
    <message>
        <source>times</source>
        <translation>szorozva</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n próbálkozás</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <extracomment>Said after the attempts: how many of them were answered right.</extracomment>
        <translation>
            <numerusform>%n helyes</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. %1 of %2.</source>
        <extracomment>Said after a right answer, before the new problem: %1 right answers of %2 attempts.</extracomment>
        <translation>Helyes. %2 próbálkozásból %1 helyes.</translation>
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
        <translation>Válaszhoz nyomd meg: %1</translation>
    </message>
</context>
<context>
    <name>sumwick::TimesTableOptions</name>
    <message>
        <source>all tables mixed</source>
        <extracomment>How a screen reader names the option that draws from every times table.</extracomment>
        <translation>minden szorzótábla vegyesen</translation>
    </message>
    <message>
        <source>1 times table</source>
        <extracomment>How a screen reader names the option of one times table; the other eight follow.</extracomment>
        <translation>1-es szorzótábla</translation>
    </message>
    <message>
        <source>2 times table</source>
        <translation>2-es szorzótábla</translation>
    </message>
    <message>
        <source>3 times table</source>
        <translation>3-as szorzótábla</translation>
    </message>
    <message>
        <source>4 times table</source>
        <translation>4-es szorzótábla</translation>
    </message>
    <message>
        <source>5 times table</source>
        <translation>5-ös szorzótábla</translation>
    </message>
    <message>
        <source>6 times table</source>
        <translation>6-os szorzótábla</translation>
    </message>
    <message>
        <source>7 times table</source>
        <translation>7-es szorzótábla</translation>
    </message>
    <message>
        <source>8 times table</source>
        <translation>8-as szorzótábla</translation>
    </message>
    <message>
        <source>9 times table</source>
        <translation>9-es szorzótábla</translation>
    </message>
</context>
<context>
    <name>sumwick::frmcalc</name>
    <message>
        <source>Test Your %1</source>
        <extracomment>%1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>%1: számolj!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Összeadás</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Kivonás</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Szorzás</translation>
    </message>
    <message>
        <source>score</source>
        <translation>pont</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Válaszok</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Szorzótábla</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Vegyes</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Időzítő</translation>
    </message>
    <message>
        <source>Laptime</source>
        <translation>Idő</translation>
    </message>
    <message>
        <source>Lap time in minutes</source>
        <translation>Idő percben</translation>
    </message>
    <message>
        <source>min</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Stops the lap timer</source>
        <translation>Megállítja az időzítőt</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Starts the lap timer</source>
        <translation>Elindítja az időzítőt</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Rossz!</translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>Lejárt az idő!</translation>
    </message>
</context>
</TS>
