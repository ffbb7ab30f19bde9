#include "window/frmcalc.h"
#include "window/answertile.h"
#include "window/deferredicon.h"
#include "window/png.h"
#include "window/spoken.h"
#include "window/tabcontrol.h"
#include "window/twips.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>
#include <cmath>

// Resources of a static library are registered by hand; outside any namespace.
static void registerIcons()
{
    Q_INIT_RESOURCE(sumwick);
}

namespace sumwick {

namespace {

const QString applicationTitle = QStringLiteral("Sumwick");

QFont arial(double points, bool bold, const QString &family = QStringLiteral("Arial"))
{
    QFont font(family);
    font.setPixelSize(pointsToPixels(points));
    font.setBold(bold);
    return font;
}

QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    return label;
}

QGroupBox *makeFrame(QWidget *parent, const QString &name, const QString &caption)
{
    auto *frame = new QGroupBox(caption, parent);
    frame->setObjectName(name);
    return frame;
}

QPushButton *makeButton(QWidget *parent, const QString &name, const QString &caption)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

// The word in a rule of hyphens as long as the English "Timer" takes, thirty hyphens
// before it and twenty-nine after; a longer word takes the place of hyphens.
QString hyphenRule(const QString &word, const QFontMetrics &metrics)
{
    const QChar hyphen = QLatin1Char('-');
    const int spare = metrics.horizontalAdvance(QStringLiteral("Timer")) -
                      metrics.horizontalAdvance(word);
    const int hyphens = std::max(
        0, 59 + static_cast<int>(std::floor(double(spare) / metrics.horizontalAdvance(hyphen))));
    return QString(hyphens - hyphens / 2, hyphen) + word + QString(hyphens / 2, hyphen);
}

constexpr std::array<QRect, 5> tilePlaces = {
    twipsRect(225, 315, 555, 555),  twipsRect(1305, 315, 555, 555), twipsRect(765, 855, 555, 555),
    twipsRect(225, 1395, 555, 555), twipsRect(1305, 1395, 555, 555),
};

} // namespace

struct frmcalc::PageLayout
{
    const char *caption;
    const char *word; // between "lbl" and the role number
    const char *resetName;
    int resetFocus;
    const char *frameName;
    const char *operatorText;
    QRect scoreCaption, score, reset, leftOperand, operatorSign, rightOperand, answers;
};

frmcalc::frmcalc(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmcalc"));
    //: %1 is the program's name, which stays as it is.
    setWindowTitle(tr("Test Your %1").arg(applicationTitle));
    registerIcons();
    setWindowIcon(deferredIcon([] {
        QIcon icon;
        for (int size : {32, 48, 64, 128, 256})
            icon.addPixmap(readPng(QStringLiteral(":/icons/sumwick-%1.png").arg(size)));
        return icon;
    }));
    setFont(arial(8.25, false));
    resize(twipsSize(3840, 5115));

    m_tabs = new TabControl(twips(520), this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setGeometry(twipsRect(90, 90, 3660, 4200));
    m_focusOrder.emplace_back(0, m_tabs);
    m_announcer = new ProblemAnnouncer(m_tabs);

    static const PageLayout pages[] = {
        {QT_TR_NOOP("Add"), "", "cmdreset", 12, "fraansw", "+", twipsRect(405, 547, 795, 360),
         twipsRect(1710, 555, 435, 330), twipsRect(2565, 540, 645, 375),
         twipsRect(900, 945, 405, 840), twipsRect(1560, 945, 420, 840),
         twipsRect(2250, 945, 405, 840), twipsRect(720, 1755, 2130, 2130)},
        {QT_TR_NOOP("Subtract"), "subtr", "cmdresetsubtr", 19, "fraanswsubtr", "-",
         twipsRect(405, 547, 795, 360), twipsRect(1665, 555, 435, 330),
         twipsRect(2565, 540, 645, 375), twipsRect(900, 945, 405, 840),
         twipsRect(1620, 855, 240, 840), twipsRect(2250, 945, 405, 840),
         twipsRect(720, 1755, 2130, 2130)},
        {QT_TR_NOOP("Multiply"), "multiply", "cmdmultiplyreset", 37, "fraanswmultiply", "x",
         twipsRect(180, 540, 795, 360), twipsRect(1350, 540, 435, 330),
         twipsRect(2340, 540, 645, 375), twipsRect(360, 1035, 405, 840),
         twipsRect(1020, 990, 405, 840), twipsRect(1710, 1035, 405, 840),
         twipsRect(180, 1890, 2130, 2130)},
    };
    buildDrillPage(Drill::add, pages[0]);
    buildDrillPage(Drill::subtract, pages[1]);
    buildDrillPage(Drill::multiply, pages[2]);
    buildOptions(m_tabs->widget(2));
    buildTimerStrip();
    setFocusOrder();

    // A click on the tab already on top counts as picking it too.
    connect(m_tabs, &QTabWidget::tabBarClicked, this, &frmcalc::resizeForPickedTab);
    connect(m_tabs, &QTabWidget::currentChanged, this, &frmcalc::resizeForPickedTab);

    m_lapTimer = new LapTimer(*this, this);
    connect(m_start, &QPushButton::clicked, m_lapTimer, &LapTimer::start);
    connect(findChild<QPushButton *>(QStringLiteral("cmdtimereset")), &QPushButton::clicked,
            m_lapTimer, &LapTimer::cancel);
    // A line edit keeps every edit for undo, without end; forgetting them once the user
    // is done with the box keeps a day of typed minutes from piling up.
    connect(m_minutes, &QLineEdit::editingFinished, m_minutes,
            [minutes = m_minutes] { minutes->setText(minutes->text()); });

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    load();
}

void frmcalc::buildDrillPage(Drill drill, const PageLayout &layout)
{
    QWidget *page = m_tabs->addPage(tr(layout.caption));
    const QString prefix = QStringLiteral("lbl") + QString::fromLatin1(layout.word);
    const QFont operandFont = arial(36, true);
    const QFont scoreFont = arial(14.25, true);
    const QFont tileFont = arial(24, true);
    DrillPage &controls = m_pages[static_cast<std::size_t>(drill)];

    auto placeLabel = [&](int number, const QString &text, const QRect &place, const QFont &font) {
        QLabel *label = makeLabel(page, prefix + QString::number(number), text);
        label->setFont(font);
        m_tabs->place(page, label, place);
        return label;
    };
    placeLabel(10, tr("score"), layout.scoreCaption, scoreFont);
    controls.score = placeLabel(9, QString(), layout.score, scoreFont);
    controls.score->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // As the drills write it, spoken name and all.
    setText(drill, Slot::score, scoreText(0, 0));
    scoreShown(drill, {});
    controls.leftOperand = placeLabel(1, QStringLiteral("0"), layout.leftOperand, operandFont);
    QLabel *operatorSign = placeLabel(2, QString::fromLatin1(layout.operatorText),
                                      layout.operatorSign, operandFont);
    operatorSign->setAccessibleName(spokenOperator(drill));
    controls.rightOperand = placeLabel(3, QStringLiteral("0"), layout.rightOperand, operandFont);
    for (QLabel *autoSized : {controls.score, controls.leftOperand, operatorSign,
                              controls.rightOperand})
        autoSized->adjustSize();

    QPushButton *reset =
        makeButton(page, QString::fromLatin1(layout.resetName), tr("Reset"));
    m_tabs->place(page, reset, layout.reset);
    m_focusOrder.emplace_back(layout.resetFocus, reset);
    static constexpr std::array<void (Drills::*)(), 3> resets = {
        &Drills::resetadd, &Drills::resetsubtr, &Drills::resetmultiply};
    connect(reset, &QPushButton::clicked, this,
            [this, resetDrill = resets[static_cast<std::size_t>(drill)]] {
                (m_drills.*resetDrill)();
            });

    QGroupBox *answers =
        makeFrame(page, QString::fromLatin1(layout.frameName), tr("Answers"));
    m_tabs->place(page, answers, layout.answers);
    static constexpr std::array<void (Drills::*)(int), 3> answerDrill = {
        &Drills::answadd, &Drills::answsubtr, &Drills::answmultiply};
    for (int position = 1; position <= 5; ++position) {
        auto *tile = new AnswerTile(answers);
        tile->setObjectName(prefix + QString::number(position + 3));
        tile->setText(QStringLiteral("00"));
        tile->setFont(tileFont);
        tile->setAnswerKey(position);
        tile->setGeometry(tilePlaces[static_cast<std::size_t>(position - 1)]);
        controls.tiles[static_cast<std::size_t>(position - 1)] = tile;
        connect(tile, &AnswerTile::clicked, this,
                [this, answer = answerDrill[static_cast<std::size_t>(drill)], position] {
                    (m_drills.*answer)(position);
                });
    }
    // The centre tile sits under the corner tiles where they overlap.
    controls.tiles[2]->lower();
}

void frmcalc::buildOptions(QWidget *page)
{
    QGroupBox *options = makeFrame(page, QStringLiteral("fraopt"), tr("Options"));
    m_tabs->place(page, options, twipsRect(2475, 1035, 1005, 2985));

    auto addOption = [&](const QString &name, const QString &caption, int row, int width,
                         int focus) {
        auto *option = new QRadioButton(caption, options);
        option->setObjectName(name);
        option->setGeometry(twipsRect(90, 315 + 265 * row, width, 195));
        m_focusOrder.emplace_back(focus, option);
        connect(option, &QRadioButton::clicked, this, [this] { m_drills.newmultiply(); });
        return option;
    };
    for (int table = 1; table <= 9; ++table) {
        const QString number = QString::number(table);
        m_tableOptions[static_cast<std::size_t>(table - 1)] =
            addOption(QStringLiteral("opt") + number, QStringLiteral("x") + number, table - 1, 555,
                      table == 9 ? 53 : 43 + table);
    }
    QRadioButton *random = addOption(QStringLiteral("optrnd"), tr("Random"), 9, 825, 52);
    random->setFont(arial(8.25, false, QStringLiteral("Arial Narrow")));
    m_tableOptions[0]->setChecked(true);
}

void frmcalc::buildTimerStrip()
{
    const QString word = tr("Timer");
    QGroupBox *strip = makeFrame(this, QStringLiteral("fratime"), QString());
    strip->setGeometry(twipsRect(225, 4320, 3345, 735));
    // The rule of hyphens only fits the strip in the narrow face; the controls keep the
    // window's font.
    strip->setFont(arial(8.25, false, QStringLiteral("Arial Narrow")));
    strip->setTitle(hyphenRule(word, strip->fontMetrics()));
    // Read aloud, the rule of hyphens would be a long run of "dash".
    strip->setAccessibleName(word);

    auto placed = [this](QWidget *control, const QRect &place) {
        control->setFont(font());
        control->setGeometry(place);
    };
    placed(makeLabel(strip, QStringLiteral("Label1"), tr("Laptime")),
           twipsRect(90, 315, 600, 240));
    m_minutes = new QLineEdit(QStringLiteral("1"), strip);
    m_minutes->setObjectName(QStringLiteral("txttime"));
    m_minutes->setMaxLength(2);
    m_minutes->setAccessibleName(tr("Lap time in minutes"));
    placed(m_minutes, twipsRect(765, 300, 330, 285));
    placed(makeLabel(strip, QStringLiteral("Label2"), tr("min")),
           twipsRect(1170, 315, 465, 240));
    QPushButton *cancel = makeButton(strip, QStringLiteral("cmdtimereset"), tr("Cancel"));
    cancel->setAccessibleDescription(tr("Stops the lap timer"));
    placed(cancel, twipsRect(1845, 270, 645, 330));
    m_start = makeButton(strip, QStringLiteral("cmdstart"), tr("Start"));
    m_start->setAccessibleDescription(tr("Starts the lap timer"));
    placed(m_start, twipsRect(2655, 270, 555, 330));
    m_focusOrder.emplace_back(15, m_minutes);
    m_focusOrder.emplace_back(17, cancel);
    m_focusOrder.emplace_back(18, m_start);
    setStartColour(StartColour::silver);
}

void frmcalc::setFocusOrder()
{
    std::sort(m_focusOrder.begin(), m_focusOrder.end());
    for (std::size_t i = 1; i < m_focusOrder.size(); ++i)
        setTabOrder(m_focusOrder[i - 1].second, m_focusOrder[i].second);
    m_tabs->setFocus();
}

// Runs once, after the controls exist and before the window is first shown.
void frmcalc::load()
{
    m_lapTimer->switchOff();
    m_drills.newadd();
    m_drills.newsubtr();
    m_drills.newmultiply();
}

// Every picked tab gives the window the same outer size, frame included.
void frmcalc::resizeForPickedTab()
{
    const QSize frame = frameGeometry().size() - size();
    resize(twipsSize(3950, 5520) - frame);
}

void frmcalc::showMessage(const QString &text, QMessageBox::Icon icon)
{
    QMessageBox box(icon, applicationTitle, text, QMessageBox::Ok, this);
    box.setWindowModality(Qt::ApplicationModal);
    // Qt sizes the box to its text and button; a window manager's title bar, with its
    // icon and buttons, needs more room than that to show the title whole. The box lays
    // its parts out on a grid; a row of its own under them keeps them in place.
    constexpr int minimumBoxWidth = 200;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(minimumBoxWidth, 0), grid->rowCount(), 0, 1,
                      grid->columnCount());
    box.exec();
}

QLabel *frmcalc::label(Drill drill, Slot slot) const
{
    const DrillPage &page = m_pages[static_cast<std::size_t>(drill)];
    switch (slot) {
    case Slot::leftOperand:
        return page.leftOperand;
    case Slot::rightOperand:
        return page.rightOperand;
    case Slot::score:
        return page.score;
    default:
        break;
    }
    return page.tiles[static_cast<std::size_t>(slot) - static_cast<std::size_t>(Slot::tile1)];
}

void frmcalc::setText(Drill drill, Slot slot, std::string_view text)
{
    QLabel *target = label(drill, slot);
    target->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    // Operands and scores size themselves to their text, growing to the right.
    if (!qobject_cast<AnswerTile *>(target))
        target->adjustSize();
}

std::string frmcalc::text(Drill drill, Slot slot) const
{
    return label(drill, slot)->text().toStdString();
}

void frmcalc::problemShown(Drill drill, const ProblemNumbers &problem)
{
    m_announcer->problemShown(drill, problem);
}

void frmcalc::scoreShown(Drill drill, ScoreNumbers score)
{
    label(drill, Slot::score)->setAccessibleName(spokenScore(score));
}

std::optional<std::int16_t> frmcalc::chosenTable() const
{
    for (std::size_t i = 0; i < m_tableOptions.size(); ++i)
        if (m_tableOptions[i]->isChecked())
            return static_cast<std::int16_t>(i + 1);
    return std::nullopt;
}

void frmcalc::showWrong()
{
    showMessage(tr("Wrong!"), QMessageBox::Critical);
}

QString frmcalc::minutesText() const
{
    return m_minutes->text();
}

void frmcalc::setStartColour(StartColour colour)
{
    QColor background;
    switch (colour) {
    case StartColour::silver:
        background = QColor(0xC0, 0xC0, 0xC0);
        break;
    case StartColour::green:
        background = QColor(0x00, 0xFF, 0x00);
        break;
    case StartColour::buttonFace:
        background = QApplication::palette(m_start).color(QPalette::Button);
        break;
    }
    QPalette buttonPalette = m_start->palette();
    buttonPalette.setColor(QPalette::Button, background);
    m_start->setPalette(buttonPalette);
}

void frmcalc::showTimesUp()
{
    showMessage(tr("Time's up!"), QMessageBox::NoIcon);
}

} // namespace sumwick
