<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name>ScreenReader</name>
    <message>
        <source>plus</source>
        <translation>더하기</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>빼기</translation>
    </message>
    <message>
        <source>times</source>
        <translation>곱하기</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The score: the attempts (%1), then how many of them were answered right (%2). A language may join them with its own comma, or the other way round.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>푼 문제 %n개</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <extracomment>Said after the attempts: how many of them were answered right.</extracomment>
        <translation>
            <numerusform>맞힌 문제 %n개</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. %1 of %2.</source>
        <extracomment>Said after a right answer, before the new problem: %1 right answers of %2 attempts.</extracomment>
        <translation>정답이에요. %2문제 중 %1문제를 맞혔어요.</translation>
    </message>
    <message>
        <source>%1 %2 %3. 1: %4, 2: %5, 3: %6, 4: %7, 5: %8</source>
        <extracomment>Left operand, operator in words, right operand, then each answer after its key.</extracomment>
        <translation>%1 %2 %3. 1번 %4, 2번 %5, 3번 %6, 4번 %7, 5번 %8</translation>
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
        <translation>%1번 키를 눌러 답하세요</translation>
    </message>
</context>
<context>
    <name>sumwick::TimesTableOptions</name>
    <message>
        <source>1 times table</source>
        <extracomment>How a screen reader names the option of one times table; the other eight follow.</extracomment>
        <translation>1단</translation>
    </message>
    <message>
        <source>2 times table</source>
        <translation>2단</translation>
    </message>
    <message>
        <source>3 times table</source>
        <translation>3단</translation>
    </message>
    <message>
        <source>4 times table</source>
        <translation>4단</translation>
    </message>
    <message>
        <source>5 times table</source>
        <translation>5단</translation>
    </message>
    <message>
        <source>6 times table</source>
        <translation>6단</translation>
    </message>
    <message>
        <source>7 times table</source>
        <translation>7단</translation>
    </message>
    <message>
        <source>8 times table</source>
        <translation>8단</translation>
    </message>
    <message>
        <source>9 times table</source>
        <translation>9단</translation>
    </message>
    <message>
        <source>all tables mixed</source>
        <extracomment>How a screen reader names the option that draws from every times table.</extracomment>
        <translation>모든 단 섞어서</translation>
    </message>
</context>
<context>
    <name>sumwick::frmcalc</name>
    <message>
        <source>Test Your %1</source>
        <extracomment>%1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>%1 셈 연습</translation>
    </message>
    <message>
        <source>score</source>
        <translation>점수</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>다시</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>답</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>덧셈</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>뺄셈</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>곱셈</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>구구단</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>섞어서</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>타이머</translation>
    </message>
    <message>
        <source>Laptime</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>Lap time in minutes</source>
        <translation>타이머 시간(분)</translation>
    </message>
    <message>
        <source>min</source>
        <translation>분</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>멈춤</translation>
    </message>
    <message>
        <source>Stops the lap timer</source>
        <translation>타이머를 멈춥니다</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>시작</translation>
    </message>
    <message>
        <source>Starts the lap timer</source>
        <translation>타이머를 시작합니다</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>틀렸어요!</translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>시간이 다 됐어요!</translation>
    </message>
</context>
</TS>
