<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>ScreenReader</name>
    <message>
        <source>plus</source>
        <translation>artı</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>eksi</translation>
    </message>
    <message>
        <source>times</source>
        <translation>çarpı</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>%n deneme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <extracomment>Said after the attempts: how many of them were answered right.</extracomment>
        <translation>
            <numerusform>%n doğru</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. %1 of %2.</source>
        <extracomment>Said after a right answer, before the new problem: %1 right answers of %2 attempts.</extracomment>
        <translation>Doğru. %2 denemede %1 doğru.</translation>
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
        <translation>Cevaplamak için %1 tuşuna bas</translation>
    </message>
</context>
<context>
    <name>sumwick::TimesTableOptions</name>
    <message>
        <source>all tables mixed</source>
        <extracomment>How a screen reader names the option that draws from every times table.</extracomment>
        <translation>bütün tablolar karışık</translation>
    </message>
    <message>
        <source>1 times table</source>
        <extracomment>How a screen reader names the option of one times table; the other eight follow.</extracomment>
        <translation>1&apos;ler çarpım tablosu</translation>
    </message>
    <message>
        <source>2 times table</source>
        <translation>2&apos;ler çarpım tablosu</translation>
    </message>
    <message>
        <source>3 times table</source>
        <translation>3&apos;ler çarpım tablosu</translation>
    </message>
    <message>
        <source>4 times table</source>
        <translation>4&apos;ler çarpım tablosu</translation>
    </message>
    <message>
        <source>5 times table</source>
        <translation>5&apos;ler çarpım tablosu</translation>
    </message>
    <message>
        <source>6 times table</source>
        <translation>6&apos;lar çarpım tablosu</translation>
    </message>
    <message>
        <source>7 times table</source>
        <translation>7&apos;ler çarpım tablosu</translation>
    </message>
    <message>
        <source>8 times table</source>
        <translation>8&apos;ler çarpım tablosu</translation>
    </message>
    <message>
        <source>9 times table</source>
        <translation>9&apos;lar çarpım tablosu</translation>
    </message>
</context>
<context>
    <name>sumwick::frmcalc</name>
    <message>
        <source>Test Your %1</source>
        <extracomment>%1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>%1: hesapla!</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toplama</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>Çıkarma</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>Çarpma</translation>
    </message>
    <message>
        <source>score</source>
        <translation>puan</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Sıfırla</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>Cevaplar</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Tablo</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Karışık</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Zamanlayıcı</translation>
    </message>
    <message>
        <source>Laptime</source>
        <translation>Süre</translation>
    </message>
    <message>
        <source>Lap time in minutes</source>
        <translation>Dakika cinsinden süre</translation>
    </message>
    <message>
        <source>min</source>
        <translation>dk</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Stops the lap timer</source>
        <translation>Zamanlayıcıyı durdurur</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Başla</translation>
    </message>
    <message>
        <source>Starts the lap timer</source>
        <translation>Zamanlayıcıyı başlatır</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>Yanlış!</translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>Süre doldu!</translation>
    </message>
</context>
</TS>
