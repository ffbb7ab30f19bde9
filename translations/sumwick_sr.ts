<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr" sourcelanguage="en">
<context>
    <name>ScreenReader</name>
    <message>
        <source>plus</source>
        <translation>плус</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>минус</translation>
    </message>
    <message>
        <source>times</source>
        <translation>пута</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The score: the attempts (%1), then how many of them were answered right (%2). A language may join them with its own comma, or the other way round.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n покушај</numerusform>
            <numerusform>%n покушаја</numerusform>
            <numerusform>%n покушаја</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <extracomment>Said after the attempts: how many of them were answered right.</extracomment>
        <translation>
            <numerusform>%n тачан одговор</numerusform>
            <numerusform>%n тачна одговора</numerusform>
            <numerusform>%n тачних одговора</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. %1 of %2.</source>
        <extracomment>Said after a right answer, before the new problem: %1 right answers of %2 attempts.</extracomment>
        <translation>Тачно. %1 од %2.</translation>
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
        <translation>Притисни %1 да одговориш</translation>
    </message>
</context>
<context>
    <name>sumwick::TimesTableOptions</name>
    <message>
        <source>1 times table</source>
        <extracomment>How a screen reader names the option of one times table; the other eight follow.</extracomment>
        <translation>множење бројем 1</translation>
    </message>
    <message>
        <source>2 times table</source>
        <translation>множење бројем 2</translation>
    </message>
    <message>
        <source>3 times table</source>
        <translation>множење бројем 3</translation>
    </message>
    <message>
        <source>4 times table</source>
        <translation>множење бројем 4</translation>
    </message>
    <message>
        <source>5 times table</source>
        <translation>множење бројем 5</translation>
    </message>
    <message>
        <source>6 times table</source>
        <translation>множење бројем 6</translation>
    </message>
    <message>
        <source>7 times table</source>
        <translation>множење бројем 7</translation>
    </message>
    <message>
        <source>8 times table</source>
        <translation>множење бројем 8</translation>
    </message>
    <message>
        <source>9 times table</source>
        <translation>множење бројем 9</translation>
    </message>
    <message>
        <source>all tables mixed</source>
        <extracomment>How a screen reader names the option that draws from every times table.</extracomment>
        <translation>цела таблица множења, измешано</translation>
    </message>
</context>
<context>
    <name>sumwick::frmcalc</name>
    <message>
        <source>Test Your %1</source>
        <extracomment>%1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>%1: рачунај!</translation>
    </message>
    <message>
        <source>score</source>
        <translation>бодови</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Поново</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Одговори</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Сабери</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Одузми</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Помножи</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Све</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Тајмер</translation>
    </message>
    <message>
        <source>Laptime</source>
        <translation>Време</translation>
    </message>
    <message>
        <source>Lap time in minutes</source>
        <translation>Време у минутима</translation>
    </message>
    <message>
        <source>min</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Стоп</translation>
    </message>
    <message>
        <source>Stops the lap timer</source>
        <translation>Зауставља тајмер</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Крени</translation>
    </message>
    <message>
        <source>Starts the lap timer</source>
        <translation>Покреће тајмер</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Нетачно!</translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>Време је истекло!</translation>
    </message>
</context>
</TS>
