<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv" sourcelanguage="en">
<context>
    <name>ScreenReader</name>
    <message>
        <source>plus</source>
        <translation>plus</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>mīnus</translation>
    </message>
    <message>
        <source>times</source>
        <translation>reiz</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The score: the attempts (%1), then how many of them were answered right (%2). A language may join them with its own comma, or the other way round.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n mēģinājums</numerusform>
            <numerusform>%n mēģinājumi</numerusform>
            <numerusform>%n mēģinājumu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <extracomment>Said after the attempts: how many of them were answered right.</extracomment>
        <translation>
            <numerusform>%n pareiza atbilde</numerusform>
            <numerusform>%n pareizas atbildes</numerusform>
            <numerusform>%n pareizu atbilžu</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. %1 of %2.</source>
        <extracomment>Said after a right answer, before the new problem: %1 right answers of %2 attempts.</extracomment>
        <translation>Pareizi. %1 no %2.</translation>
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
        <translation>Nospied %1, lai atbildētu</translation>
    </message>
</context>
<context>
    <name>sumwick::TimesTableOptions</name>
    <message>
        <source>1 times table</source>
        <extracomment>How a screen reader names the option of one times table; the other eight follow.</extracomment>
        <translation>reizināšana ar 1</translation>
    </message>
    <message>
        <source>2 times table</source>
        <translation>reizināšana ar 2</translation>
    </message>
    <message>
        <source>3 times table</source>
        <translation>reizināšana ar 3</translation>
    </message>
    <message>
        <source>4 times table</source>
        <translation>reizināšana ar 4</translation>
    </message>
    <message>
        <source>5 times table</source>
        <translation>reizināšana ar 5</translation>
    </message>
    <message>
        <source>6 times table</source>
        <translation>reizināšana ar 6</translation>
    </message>
    <message>
        <source>7 times table</source>
        <translation>reizināšana ar 7</translation>
    </message>
    <message>
        <source>8 times table</source>
        <translation>reizināšana ar 8</translation>
    </message>
    <message>
        <source>9 times table</source>
        <translation>reizināšana ar 9</translation>
    </message>
    <message>
        <source>all tables mixed</source>
        <extracomment>How a screen reader names the option that draws from every times table.</extracomment>
        <translation>visas reizināšanas tabulas, sajauktas</translation>
    </message>
</context>
<context>
    <name>sumwick::frmcalc</name>
    <message>
        <source>Test Your %1</source>
        <extracomment>%1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>%1: rēķini!</translation>
    </message>
    <message>
        <source>score</source>
        <translation>punkti</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Notīrīt</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Atbildes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Saskaiti</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Atņem</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Reizini</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Reizrēķins</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Visas</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Taimeris</translation>
    </message>
    <message>
        <source>Laptime</source>
        <translation>Laiks</translation>
    </message>
    <message>
        <source>Lap time in minutes</source>
        <translation>Laiks minūtēs</translation>
    </message>
    <message>
        <source>min</source>
        <translation>min</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Apturēt</translation>
    </message>
    <message>
        <source>Stops the lap timer</source>
        <translation>Aptur taimeri</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Sākt</translation>
    </message>
    <message>
        <source>Starts the lap timer</source>
        <translation>Palaiž taimeri</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Nepareizi!</translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>Laiks beidzies!</translation>
    </message>
</context>
</TS>
