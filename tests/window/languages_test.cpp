// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "tests/support/geometrytable.h"
#include "tests/support/widgets.h"
#include "languages.h"
#include "windowtest.h"
#include "window/spoken.h"
#include "window/translations.h"

#include <QDir>
#include <QGlyphRun>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTextLayout>

#include <algorithm>

using namespace sumwick;
using sumwick::test::Language;
using sumwick::test::languages;
using sumwick::test::MessageBoxCloser;

namespace {

// The width a control needs to show its whole text.
int neededWidth(QWidget *control)
{
    const QStyle *style = control->style();
    if (auto *button = qobject_cast<QPushButton *>(control)) {
        // The label is drawn inside the button's contents rectangle.
        QStyleOptionButton option;
        option.initFrom(button);
        const int border =
            button->width() -
            style->subElementRect(QStyle::SE_PushButtonContents, &option, button).width();
        return button->fontMetrics().horizontalAdvance(button->text()) + border;
    }
    if (auto *option = qobject_cast<QRadioButton *>(control))
        return option->fontMetrics().horizontalAdvance(option->text()) +
               style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
               style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    if (auto *frame = qobject_cast<QGroupBox *>(control)) {
        // The caption as the style places it, with as much room after it as before: from
        // the right edge in a right-to-left window.
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect caption =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        const int before =
            frame->isRightToLeft() ? frame->width() - 1 - caption.right() : caption.left();
        return caption.width() + 2 * before;
    }
    return control->sizeHint().width();
}

// Whether the font, or a face Qt falls back to for it, has a glyph for every character
// of the text; where none has, Qt draws glyph 0, a box.
bool drawnWhole(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    return std::none_of(runs.begin(), runs.end(),
                        [](const QGlyphRun &run) { return run.glyphIndexes().contains(0); });
}

// The places of the English window's controls, from a window made and shown before the
// language's translations come in.
QMap<QString, QRect> englishPlaces()
{
    frmcalc english;
    english.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&english));
    return support::deviceGeometry(english);
}

// The size a widget was last told of in a resize event. A top-level window learns of a
// new size from the window system after resize() returns.
class ResizeSeen : public QObject
{
public:
    explicit ResizeSeen(QWidget *widget) { widget->installEventFilter(this); }
    QSize size;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            size = static_cast<QResizeEvent *>(event)->size();
        return false;
    }
};

class LanguageTest : public ::testing::TestWithParam<Language>
{
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QString textOf(const QString &name) const
    {
        if (auto *box = qobject_cast<QLineEdit *>(find(name)))
            return box->text();
        return static_cast<QLabel *>(find(name))->text();
    }

    QWidget *find(const QString &name) const
    {
        QWidget *control = window.findChild<QWidget *>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    const Language &language = GetParam();
    const test::Writing writing = test::writing(language.code);
    const QMap<QString, QRect> englishGeometry = englishPlaces();
    Translations translations{{language.code}};
    frmcalc window{Numerals(translations.locale())};
    ResizeSeen resized{&window};
    MessageBoxCloser boxes;
};

} // namespace

TEST_P(LanguageTest, FixedTextsAreTheLanguagesOwn)
{
    EXPECT_EQ(translations.language(), language.code == "en" ? QString() : language.code);
    EXPECT_EQ(test::fixedTexts(window), test::fixedTexts(language, writing));

    // The caption of the timer strip stays a rule of hyphens with the word in the middle.
    const QString rule = static_cast<QGroupBox *>(find("fratime"))->title();
    const QRegularExpressionMatch parts =
        QRegularExpression("^(-*)" + QRegularExpression::escape(language.timer) + "(-*)$")
            .match(rule);
    ASSERT_TRUE(parts.hasMatch()) << rule.toStdString();
    const qsizetype before = parts.capturedLength(1);
    const qsizetype after = parts.capturedLength(2);
    EXPECT_TRUE(before == after || before == after + 1) << rule.toStdString();
    EXPECT_GE(after, 20) << rule.toStdString();
}

TEST_P(LanguageTest, EveryTextFitsItsControl)
{
    for (const char *name : {"lbl10", "lblmultiply10", "Label1", "Label2", "cmdreset",
                             "cmdtimereset", "cmdstart", "opt1", "opt9", "optrnd", "fraansw",
                             "fraopt", "fratime"}) {
        QWidget *control = find(name);
        EXPECT_LE(neededWidth(control), control->width()) << name;
    }
    const QTabBar *tabs = static_cast<QTabWidget *>(find("SSTab1"))->tabBar();
    const int padding = tabs->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, tabs);
    for (int index = 0; index < tabs->count(); ++index)
        EXPECT_LE(tabs->fontMetrics().horizontalAdvance(tabs->tabText(index)) + padding,
                  tabs->tabRect(index).width())
            << tabs->tabText(index).toStdString();

    // A window manager's title bar over the window's width has room for about the
    // English caption, and may draw it in bold.
    const QString english = languages().front().caption;
    for (const bool bold : {false, true}) {
        QFont font = window.font();
        font.setBold(bold);
        const QFontMetrics metrics(font);
        EXPECT_LE(metrics.horizontalAdvance(window.windowTitle()),
                  metrics.horizontalAdvance(english))
            << window.windowTitle().toStdString() << (bold ? ", bold" : "");
    }
}

// Needs the faces scripts/setup.sh installs: Noto CJK for Chinese, Japanese and Korean.
TEST_P(LanguageTest, EveryCharacterHasAFace)
{
    for (const QWidget *control : window.findChildren<QWidget *>()) {
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(control))
            text = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(control))
            text = button->text();
        else if (const auto *frame = qobject_cast<const QGroupBox *>(control))
            text = frame->title();
        EXPECT_TRUE(drawnWhole(text, control->font()))
            << control->objectName().toStdString() << ": " << text.toStdString();
    }
    const QTabBar *tabs = static_cast<QTabWidget *>(find("SSTab1"))->tabBar();
    for (int index = 0; index < tabs->count(); ++index)
        EXPECT_TRUE(drawnWhole(tabs->tabText(index), tabs->font()))
            << tabs->tabText(index).toStdString();
    for (const QString &message : {language.wrong, language.timesUp})
        EXPECT_TRUE(drawnWhole(message, QApplication::font("QMessageBox")))
            << message.toStdString();
}

TEST_P(LanguageTest, DrillsAndLapTimerWorkInTheLanguage)
{
    QString okButton;
    boxes.whileOpen = [&](QMessageBox *box) { okButton = box->button(QMessageBox::Ok)->text(); };
    for (int page = 0; page < 3; ++page) {
        static_cast<QTabWidget *>(find("SSTab1"))->setCurrentIndex(page);
        const auto number = [&](int role) {
            return static_cast<QLabel *>(find(support::pages[page].label(role)))->text();
        };
        // A tile holding the result, or one that does not, for the problem on show.
        const auto tile = [&](bool right) {
            const int position = support::tilePosition(window, support::pages[page], right);
            EXPECT_NE(position, 0) << "no such tile";
            return find(support::pages[page].label(std::max(position, 1) + 3));
        };
        // Judged by the numbers drawn, whichever digits the tiles show them in.
        test::click(tile(true));
        EXPECT_EQ(number(9), writing.inDigits("1/1"));
        EXPECT_EQ(find(support::pages[page].label(9))->accessibleName(), language.scores[1]);
        test::click(tile(false));
        EXPECT_EQ(number(9), writing.inDigits("2/1"));
        ASSERT_EQ(boxes.seen.size(), static_cast<std::size_t>(page + 1));
        EXPECT_EQ(boxes.seen.back().text, language.wrong);
        EXPECT_EQ(boxes.seen.back().title, "Sumwick");
        EXPECT_EQ(boxes.seen.back().icon, QMessageBox::Critical);
        EXPECT_FALSE(okButton.isEmpty());
    }

    test::TickDriver ticks(window.findChild<QTimer *>("timercalc"));
    static_cast<QLineEdit *>(find("txttime"))->setText(writing.inDigits("0"));
    test::click(find("cmdstart"));
    ticks.tick();
    ASSERT_EQ(boxes.seen.size(), 4u);
    EXPECT_EQ(boxes.seen.back().text, language.timesUp);
    EXPECT_EQ(boxes.seen.back().title, "Sumwick");
}

TEST_P(LanguageTest, ScoresAreSpokenInThePluralFormsOfTheLanguage)
{
    EXPECT_EQ(spokenRightAnswer({4, 3}), language.rightAnswer.arg(3).arg(4));
    const std::vector<ScoreNumbers> samples = test::scoreSamples();
    ASSERT_EQ(static_cast<std::size_t>(language.scores.size()), samples.size());
    // As the window gives them to a screen reader: in the digits it shows.
    const Numerals numerals(translations.locale());
    for (std::size_t index = 0; index < samples.size(); ++index)
        EXPECT_EQ(numerals.shown(spokenScore(samples[index])),
                  language.scores[static_cast<qsizetype>(index)])
            << samples[index].attempts << '/' << samples[index].right;
}

// Operands, tiles, score, minutes and the times tables agree on the language's digits, and
// so do the words a screen reader hears for the problem.
TEST_P(LanguageTest, NumbersAreWrittenAndSpokenInTheLanguagesDigits)
{
    const auto inOwnDigits = [this](const QString &text) {
        return std::all_of(text.begin(), text.end(),
                           [this](QChar c) { return !c.isDigit() || writing.digits.contains(c); });
    };
    QStringList shown{textOf("txttime"), static_cast<QAbstractButton *>(find("opt7"))->text(),
                      find("opt7")->accessibleName()};
    for (const support::PageNames &page : support::pages)
        for (int role : {1, 3, 4, 5, 6, 7, 8, 9})
            shown << textOf(page.label(role));
    EXPECT_EQ(textOf("txttime"), writing.inDigits("1"));
    for (const QString &text : shown) {
        EXPECT_FALSE(text.isEmpty());
        EXPECT_TRUE(inOwnDigits(text)) << text.toStdString();
    }

    // The problem's words come once the drills are done drawing.
    const QTabBar *tabs = static_cast<QTabWidget *>(find("SSTab1"))->tabBar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !tabs->accessibleTabName(0).isEmpty(); }));
    const QString spoken = tabs->accessibleTabName(0);
    EXPECT_TRUE(inOwnDigits(spoken)) << spoken.toStdString();
    const QString sum =
        QStringList{textOf("lbl1"), language.operatorWords[0], textOf("lbl3")}.join(' ');
    EXPECT_TRUE(spoken.contains(sum)) << spoken.toStdString();
}

// Keys 1 to 5 answer in every language; where a keyboard of it types its own digits,
// those answer too.
TEST_P(LanguageTest, DigitKeysAnswer)
{
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    const auto press = [this](const QString &digit) {
        const QChar key = digit.front();
        const int code =
            key.isDigit() && key.unicode() < 0x80 ? Qt::Key_0 + key.digitValue() : key.unicode();
        QTest::sendKeyEvent(QTest::Click, window.windowHandle(), static_cast<Qt::Key>(code), digit,
                            Qt::NoModifier);
    };
    QStringList keys{"0"};
    if (writing.digits != "0123456789")
        keys << writing.digits.left(1);
    int answered = 0;
    for (const QString &zero : keys) {
        const int position = support::tilePosition(window, support::pages[0], true);
        ASSERT_NE(position, 0);
        press(QString(QChar(zero.front().unicode() + position)));
        ++answered;
        EXPECT_EQ(textOf("lbl9"), writing.inDigits(QStringLiteral("%1/%1").arg(answered)))
            << "key " << position << " in the digits of " << zero.toStdString();
    }
    EXPECT_TRUE(boxes.seen.empty());
}

// The window reflects English's places on a right-to-left desktop, as Qt's layouts
// reflect theirs: x' = width - x - width of the control. A label that sizes itself to its
// text keeps the edge the text starts at; a sum that reads the other way from the window
// trades its operands' places.
TEST_P(LanguageTest, ControlsStandWhereTheLanguagesDirectionPutsThem)
{
    ASSERT_EQ(window.layoutDirection(), writing.window);
    // A picked tab gives the window its lasting size; its parts are placed for it once
    // the window has been told.
    static_cast<QTabWidget *>(find("SSTab1"))->setCurrentIndex(1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return resized.size == window.size(); }));
    const QMap<QString, QRect> places = support::deviceGeometry(window);
    ASSERT_EQ(places.keys(), englishGeometry.keys());
    const bool mirrored = writing.window == Qt::RightToLeft;
    const bool turned = writing.sum != writing.window;
    const QRegularExpression autoSized("^\\d/lbl(|subtr|multiply)(1|2|3|9|10)$");
    const auto reflected = [&](const QRect &r) {
        return mirrored ? QRect(window.width() - r.x() - r.width(), r.y(), r.width(), r.height())
                        : r;
    };
    for (auto place = places.cbegin(); place != places.cend(); ++place) {
        // The tab bar's scroll buttons are never shown: they have no place to keep.
        const QWidget *control = window.findChild<QWidget *>(place.key().section('/', 1));
        if (control && control->isHidden())
            continue;
        QString key = place.key();
        const QRegularExpressionMatch sized = autoSized.match(key);
        const QString role = sized.captured(2);
        if (turned && (role == "1" || role == "3"))
            key.back() = role == "1" ? '3' : '1';
        const QRect expected = reflected(englishGeometry.value(key));
        const QRect &actual = place.value();
        if (sized.hasMatch()) {
            // The edge its text starts at, and its row.
            const int start = mirrored ? actual.right() : actual.left();
            EXPECT_EQ(start, mirrored ? expected.right() : expected.left()) << key.toStdString();
            EXPECT_EQ(actual.y(), expected.y()) << key.toStdString();
        } else {
            EXPECT_EQ(actual, expected) << place.key().toStdString();
        }
    }
    // The first tab is the one nearest the edge the language starts its lines at.
    const QRect first = places.value("tab/0");
    EXPECT_EQ(mirrored, first.x() > places.value("tab/2").x());
}

INSTANTIATE_TEST_SUITE_P(Shipped, LanguageTest, ::testing::ValuesIn(languages()),
                         [](const auto &row) { return row.param.code.toStdString(); });

// A language shipped without a row in the table above would go untested.
TEST(Languages, EveryShippedLanguageHasItsRow)
{
    QStringList shipped;
    for (const QString &file : QDir(":/i18n").entryList({"sumwick_*.qm"}, QDir::Files, QDir::Name))
        shipped << file.mid(8).chopped(3);
    QStringList tested;
    for (const Language &row : languages())
        tested << row.code;
    tested.sort();
    EXPECT_EQ(shipped, tested);
}

TEST(Languages, QtsOwnButtonsComeFromQtsTranslations)
{
    if (!QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_es.qm"))
        GTEST_SKIP() << "Qt's translations are not installed (qt6-translations-l10n)";
    const Translations spanish({"es"});
    MessageBoxCloser boxes;
    QString okButton;
    boxes.whileOpen = [&](QMessageBox *box) { okButton = box->button(QMessageBox::Ok)->text(); };
    QMessageBox::information(nullptr, "Sumwick", "¡Incorrecto!");
    EXPECT_EQ(okButton, "Aceptar");
}

// The words before or after a table's number follow how the number sounds: an article
// elides before a vowel, a suffix takes the vowels of the number's name.
TEST(Languages, EachTableIsNamedAsItsNumberSounds)
{
    struct Case
    {
        QString language;
        std::vector<std::pair<int, QString>> tables;
    };
    const Case cases[] = {
        {"ca", {{1, "taula de l'1"}, {8, "taula de l'8"}, {3, "taula del 3"}, {9, "taula del 9"}}},
        {"it", {{1, "tabellina dell'1"}, {8, "tabellina dell'8"}, {2, "tabellina del 2"}}},
        {"hu", {{1, "1-es szorzótábla"}, {5, "5-ös szorzótábla"}, {6, "6-os szorzótábla"},
                {8, "8-as szorzótábla"}}},
        {"tr", {{6, "6'lar çarpım tablosu"}, {9, "9'lar çarpım tablosu"},
                {7, "7'ler çarpım tablosu"}}},
        {"et", {{1, "ühe korrutustabel"}, {7, "seitsme korrutustabel"}}},
        {"en", {{1, "1 times table"}, {8, "8 times table"}}},
    };
    for (const Case &c : cases) {
        const Translations translations({c.language});
        const frmcalc window;
        for (const auto &[table, name] : c.tables) {
            const auto *option = window.findChild<QRadioButton *>("opt" + QString::number(table));
            ASSERT_NE(option, nullptr);
            EXPECT_EQ(option->accessibleName(), name) << c.language.toStdString() << ' ' << table;
        }
    }
}

// Arabic counts in six forms: none, one, two, a few (3 to 10), many (11 to 99) and the
// hundreds' own (100 to 102, 200 to 202 and on), where the word is singular again.
TEST(Languages, ArabicCountsInItsSixForms)
{
    const Translations arabic({"ar"});
    const Numerals numerals(arabic.locale());
    const std::pair<std::int16_t, QString> cases[] = {
        {0, "٠ محاولة، ٠ إجابة صحيحة"},
        {1, "محاولة واحدة، إجابة صحيحة واحدة"},
        {2, "محاولتان، إجابتان صحيحتان"},
        {3, "٣ محاولات، ٣ إجابات صحيحة"},
        {10, "١٠ محاولات، ١٠ إجابات صحيحة"},
        {11, "١١ محاولة، ١١ إجابة صحيحة"},
        {99, "٩٩ محاولة، ٩٩ إجابة صحيحة"},
        {100, "١٠٠ محاولة، ١٠٠ إجابة صحيحة"},
        {102, "١٠٢ محاولة، ١٠٢ إجابة صحيحة"},
        {103, "١٠٣ محاولات، ١٠٣ إجابات صحيحة"},
        {111, "١١١ محاولة، ١١١ إجابة صحيحة"},
    };
    for (const auto &[count, spoken] : cases)
        EXPECT_EQ(numerals.shown(spokenScore({count, count})), spoken) << count;
}

// Each region of Arabic gets the one Arabic text; the region decides the digits.
TEST(Languages, ArabicRegionsShareTheirTextsNotTheirDigits)
{
    for (const char *region : {"ar_EG", "ar_SA", "ar_MA", "ar_DZ"}) {
        const Translations arabic({region});
        EXPECT_EQ(arabic.language(), "ar") << region;
        EXPECT_EQ(arabic.locale().name(), region);
    }
    EXPECT_EQ(Translations({"fa_AF"}).language(), "fa");
    EXPECT_EQ(Translations({"he_IL"}).language(), "he");
    EXPECT_EQ(Translations({"en_GB"}).locale().language(), QLocale::English);
}

// A region the program has no texts of its own for gets the form of its language that
// its children read, or English; so does a name that is no language at all.
TEST(Languages, RegionsGetTheNearestLanguageTheirChildrenRead)
{
    struct Case
    {
        QStringList asked;
        QString given; // empty for English
    };
    const Case cases[] = {
        // A shipped language in any region.
        {{"ru_UA"}, "ru"}, {{"sv_FI"}, "sv"}, {{"de_CH"}, "de"}, {{"ca_ES@valencia"}, "ca"},
        {{"ko_KR"}, "ko"}, {{"ko_KP"}, "ko"}, {{"vi_VN"}, "vi"}, {{"hr_BA"}, "hr"},
        {{"et_EE"}, "et"}, {{"lv_LV"}, "lv"}, {{"lt_LT"}, "lt"}, {{"sl_SI"}, "sl"},
        {{"bg_BG"}, "bg"},
        // Portuguese: Brazil's, or Portugal's as the rest of the world learns it.
        {{"pt_BR"}, "pt_BR"}, {{"pt_PT"}, "pt_PT"}, {{"pt_AO"}, "pt_PT"}, {{"pt"}, "pt_BR"},
        // Chinese in simplified characters only.
        {{"zh_CN"}, "zh_CN"}, {{"zh_SG"}, "zh_CN"}, {{"zh"}, "zh_CN"},
        {{"zh_TW"}, ""}, {{"zh_HK"}, ""}, {{"zh-Hant-CN"}, ""},
        // Norwegian in Bokmål, Nynorsk readers included.
        {{"nb_NO"}, "nb"}, {{"no"}, "nb"}, {{"nn_NO"}, "nb"},
        // Serbian in Cyrillic, which Serbia's pupils learn first and read in every
        // school book, for a desktop set to the Latin letters too.
        {{"sr_RS"}, "sr"}, {{"sr_BA"}, "sr"}, {{"sr_RS@latin"}, "sr"}, {{"sr-Latn-RS"}, "sr"},
        // A neighbour's language is no stand-in.
        {{"ms_MY"}, ""}, {{"be_BY"}, ""}, {{"bs_BA"}, ""}, {{"mk_MK"}, ""},
        // No language at all.
        {{"xx"}, ""}, {{"not a locale!"}, ""}, {{"C"}, ""}, {{""}, ""},
        // The first that gives a language decides.
        {{"zh_TW", "ja_JP"}, "ja"}, {{"xx", "uk_UA"}, "uk"}, {{"en_GB", "de_DE"}, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Translations(c.asked).language(), c.given) << c.asked.join(':').toStdString();
}

// CTest runs these with the desktop's language settings in the environment and the
// outcome they should give; a plain run skips them.
TEST(DesktopLanguage, PicksTheWindowsTexts)
{
    const QString expected = qEnvironmentVariable("SUMWICK_EXPECTED_LANGUAGE");
    if (expected.isEmpty())
        GTEST_SKIP() << "needs SUMWICK_EXPECTED_LANGUAGE";
    const Translations fromDesktop;
    frmcalc window{Numerals(fromDesktop.locale())};
    EXPECT_EQ(test::fixedTexts(window),
              test::fixedTexts(test::language(expected), test::writing(expected)));
}

TEST(DesktopLanguage, MinutesFollowTheNumberFormat)
{
    const QString decimalPoint = qEnvironmentVariable("SUMWICK_EXPECTED_DECIMAL_POINT");
    if (decimalPoint.isEmpty())
        GTEST_SKIP() << "needs SUMWICK_EXPECTED_DECIMAL_POINT";
    const QString language = qEnvironmentVariable("SUMWICK_EXPECTED_LANGUAGE");
    const Translations fromDesktop;
    frmcalc window{Numerals(fromDesktop.locale())};
    MessageBoxCloser boxes;
    test::TickDriver ticks(window.findChild<QTimer *>("timercalc"));
    // Half a minute rounds to none, so the first tick is the last; a text that is no
    // number would count on without a limit. Typed in the digits the window shows, and
    // in Western ones, whatever digits the number format has.
    const QStringList typed{decimalPoint + test::writing(language).inDigits("5"),
                            decimalPoint + "5"};
    for (const QString &text : typed) {
        window.findChild<QLineEdit *>("txttime")->setText(text);
        window.findChild<QPushButton *>("cmdstart")->click();
        ticks.tick();
    }
    ASSERT_EQ(boxes.seen.size(), 2u);
    for (const auto &box : boxes.seen)
        EXPECT_EQ(box.text, test::language(language).timesUp);
}
