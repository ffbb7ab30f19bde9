#include "bench/widgets.h"
#include "languages.h"
#include "windowtest.h"
#include "window/spoken.h"
#include "window/translations.h"

#include <QDir>
#include <QGlyphRun>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QRegularExpression>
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
        // The caption as the style places it, with as much room after it as before.
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.textAlignment = frame->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        const QRect caption =
            style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
        return caption.right() + 1 + caption.left();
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

class LanguageTest : public ::testing::TestWithParam<Language>
{
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QWidget *find(const QString &name) const
    {
        QWidget *control = window.findChild<QWidget *>(name);
        EXPECT_NE(control, nullptr) << name.toStdString();
        return control;
    }

    const Language &language = GetParam();
    Translations translations{{language.code}};
    frmcalc window;
    MessageBoxCloser boxes;
};

} // namespace

TEST_P(LanguageTest, FixedTextsAreTheLanguagesOwn)
{
    EXPECT_EQ(translations.language(), language.code == "en" ? QString() : language.code);
    EXPECT_EQ(test::fixedTexts(window), test::fixedTexts(language));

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
    const QStringList &words = bench::pageWords;
    QString okButton;
    boxes.whileOpen = [&](QMessageBox *box) { okButton = box->button(QMessageBox::Ok)->text(); };
    for (int page = 0; page < 3; ++page) {
        static_cast<QTabWidget *>(find("SSTab1"))->setCurrentIndex(page);
        const auto number = [&](int role) {
            return static_cast<QLabel *>(find("lbl" + words[page] + QString::number(role)))->text();
        };
        // A tile holding the result, or one that does not, for the problem on show.
        const auto tile = [&](bool right) {
            const int position = bench::tilePosition(window, words[page], right);
            EXPECT_NE(position, 0) << "no such tile";
            return find("lbl" + words[page] + QString::number(std::max(position, 1) + 3));
        };
        test::click(tile(true));
        test::click(tile(false));
        EXPECT_EQ(number(9), "2/1");
        ASSERT_EQ(boxes.seen.size(), static_cast<std::size_t>(page + 1));
        EXPECT_EQ(boxes.seen.back().text, language.wrong);
        EXPECT_EQ(boxes.seen.back().title, "Sumwick");
        EXPECT_EQ(boxes.seen.back().icon, QMessageBox::Critical);
        EXPECT_FALSE(okButton.isEmpty());
    }

    test::TickDriver ticks(window.findChild<QTimer *>("timercalc"));
    static_cast<QLineEdit *>(find("txttime"))->setText("0");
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
    for (std::size_t index = 0; index < samples.size(); ++index)
        EXPECT_EQ(spokenScore(samples[index]), language.scores[static_cast<qsizetype>(index)])
            << samples[index].attempts << '/' << samples[index].right;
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
    frmcalc window;
    EXPECT_EQ(test::fixedTexts(window), test::fixedTexts(test::language(expected)));
}

TEST(DesktopLanguage, MinutesFollowTheNumberFormat)
{
    const QString decimalPoint = qEnvironmentVariable("SUMWICK_EXPECTED_DECIMAL_POINT");
    if (decimalPoint.isEmpty())
        GTEST_SKIP() << "needs SUMWICK_EXPECTED_DECIMAL_POINT";
    const Translations fromDesktop;
    frmcalc window;
    MessageBoxCloser boxes;
    test::TickDriver ticks(window.findChild<QTimer *>("timercalc"));
    // Half a minute rounds to none, so the first tick is the last; a text that is no
    // number would count on without a limit.
    window.findChild<QLineEdit *>("txttime")->setText(decimalPoint + "5");
    window.findChild<QPushButton *>("cmdstart")->click();
    ticks.tick();
    ASSERT_EQ(boxes.seen.size(), 1u);
    EXPECT_EQ(boxes.seen[0].text, "Time's up!");
}
