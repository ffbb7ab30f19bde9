<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>ScreenReader</name>
    <message>
        <source>plus</source>
        <translation>加</translation>
    </message>
    <message>
        <source>minus</source>
        <translation>减</translation>
    </message>
    <message>
        <source>times</source>
        <translation>乘</translation>
    </message>
    <message numerus="yes">
        <source>%n attempt(s)</source>
        <translation>
            <numerusform>答了 %n 题</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n correct</source>
        <extracomment>Said after the attempts: how many of them were answered right.</extracomment>
        <translation>
            <numerusform>答对 %n 题</numerusform>
        </translation>
    </message>
    <message>
        <source>Right. %1 of %2.</source>
        <extracomment>Said after a right answer, before the new problem: %1 right answers of %2 attempts.</extracomment>
        <translation>答对了。%2 题中答对 %1 题。</translation>
    </message>
    <message>
        <source>%1 %2 %3. 1: %4, 2: %5, 3: %6, 4: %7, 5: %8</source>
        <extracomment>Left operand, operator in words, right operand, then each answer after its key.</extracomment>
        <translation>%1 %2 %3。1：%4，2：%5，3：%6，4：%7，5：%8</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>A page&apos;s tab, as a screen reader names it: the caption, then the page&apos;s problem.</extracomment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>The score: the attempts (%1), then how many of them were answered right (%2). A language may join them with its own comma, or the other way round.</extracomment>
        <translation>%1，%2</translation>
    </message>
</context>
<context>
    <name>sumwick::AnswerTile</name>
    <message>
        <source>Press %1 to answer</source>
        <translation>按 %1 键作答</translation>
    </message>
</context>
<context>
    <name>sumwick::TimesTableOptions</name>
    <message>
        <source>all tables mixed</source>
        <extracomment>How a screen reader names the option that draws from every times table.</extracomment>
        <translation>所有乘法口诀混合</translation>
    </message>
    <message>
        <source>1 times table</source>
        <extracomment>How a screen reader names the option of one times table; the other eight follow.</extracomment>
        <translation>1 的乘法口诀</translation>
    </message>
    <message>
        <source>2 times table</source>
        <translation>2 的乘法口诀</translation>
    </message>
    <message>
        <source>3 times table</source>
        <translation>3 的乘法口诀</translation>
    </message>
    <message>
        <source>4 times table</source>
        <translation>4 的乘法口诀</translation>
    </message>
    <message>
        <source>5 times table</source>
        <translation>5 的乘法口诀</translation>
    </message>
    <message>
        <source>6 times table</source>
        <translation>6 的乘法口诀</translation>
    </message>
    <message>
        <source>7 times table</source>
        <translation>7 的乘法口诀</translation>
    </message>
    <message>
        <source>8 times table</source>
        <translation>8 的乘法口诀</translation>
    </message>
    <message>
        <source>9 times table</source>
        <translation>9 的乘法口诀</translation>
    </message>
</context>
<context>
    <name>sumwick::frmcalc</name>
    <message>
        <source>Test Your %1</source>
        <extracomment>%1 is the program&apos;s name, which stays as it is.</extracomment>
        <translation>%1 口算练习</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>加法</translation>
    </message>
    <message>
        <source>Subtract</source>
        <translation>减法</translation>
    </message>
    <message>
        <source>Multiply</source>
        <translation>乘法</translation>
    </message>
    <message>
        <source>score</source>
        <translation>得分</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重来</translation>
    </message>
    <message>
        <source>Answers</source>
        <translation>答案</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>乘法口诀</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>计时器</translation>
    </message>
    <message>
        <source>Laptime</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Lap time in minutes</source>
        <translation>计时分钟数</translation>
    </message>
    <message>
        <source>min</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Stops the lap timer</source>
        <translation>停止计时</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Starts the lap timer</source>
        <translation>开始计时</translation>
    </message>
    <message>
        <source>Wrong!</source>
        <translation>答错了！</translation>
    </message>
    <message>
        <source>Time&apos;s up!</source>
        <translation>时间到！</translation>
    </message>
</context>
</TS>
