#include "window/frmcalc.h"
#include "window/controls.h"
#include "window/deferredicon.h"
#include "window/drillpage.h"
#include "window/png.h"
#include "window/problemannouncer.h"
#include "window/spoken.h"
#include "window/tabcontrol.h"
#include "window/timestableoptions.h"
#include "window/twips.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

} // namespace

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

    const auto addPage = [this](Drill drill, const QString &caption) {
        auto *page = new DrillPage(drill, {caption, tr("score"), tr("Reset"), tr("Answers")},
                                   m_tabs, m_focusOrder);
        connect(page, &DrillPage::answered, this,
                [this, drill](int position) { m_drills.answer(drill, position); });
        connect(page, &DrillPage::resetClicked, this, [this, drill] { m_drills.reset(drill); });
        return page;
    };
    m_addPage = addPage(Drill::add, tr("Add"));
    m_subtractPage = addPage(Drill::subtract, tr("Subtract"));
    m_multiplyPage = addPage(Drill::multiply, tr("Multiply"));
    for (Drill drill : {Drill::add, Drill::subtract, Drill::multiply}) {
        // As the drills write it, spoken name and all.
        setText(drill, Slot::score, scoreText(0, 0));
        scoreShown(drill, {});
    }
    m_tableOptions =
        new TimesTableOptions(tr("Options"), tr("Random"), m_focusOrder, m_multiplyPage);
    m_tabs->place(m_multiplyPage, m_tableOptions, twipsRect(2475, 1035, 1005, 2985));
    connect(m_tableOptions, &TimesTableOptions::clicked, this, [this] { m_drills.newmultiply(); });
    buildTimerStrip();
    setFocusOrder();

    // A click on the tab already on top counts as picking it too.
    connect(m_tabs, &QTabWidget::tabBarClicked, this, &frmcalc::resizeForPickedTab);
    connect(m_tabs, &QTabWidget::currentChanged, this, &frmcalc::resizeForPickedTab);

    m_lapTimer = new LapTimer(*this, this);
    connect(m_start, &QPushButton::clicked, m_lapTimer, &LapTimer::start);
    connect(m_cancel, &QPushButton::clicked, m_lapTimer, &LapTimer::cancel);
    // A line edit keeps every edit for undo, without end; forgetting them once the user
    // is done with the box keeps a day of typed minutes from piling up.
    connect(m_minutes, &QLineEdit::editingFinished, m_minutes,
            [minutes = m_minutes] { minutes->setText(minutes->text()); });

    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    load();
}

void frmcalc::buildTimerStrip()
{
    const QString word = tr("Timer");
    QGroupBox *strip = makeFrame(this, QStringLiteral("fratime"), QString());
    strip->setGeometry(twipsRect(225, 4320, 3345, 735));
    // The rule of hyphens only fits the strip in the narrow face; the controls keep the
    // window's font.
    strip->setFont(arialNarrow(8.25));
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
    m_cancel = makeButton(strip, QStringLiteral("cmdtimereset"), tr("Cancel"));
    m_cancel->setAccessibleDescription(tr("Stops the lap timer"));
    placed(m_cancel, twipsRect(1845, 270, 645, 330));
    m_start = makeButton(strip, QStringLiteral("cmdstart"), tr("Start"));
    m_start->setAccessibleDescription(tr("Starts the lap timer"));
    placed(m_start, twipsRect(2655, 270, 555, 330));
    m_focusOrder.emplace_back(15, m_minutes);
    m_focusOrder.emplace_back(17, m_cancel);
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
    // Screen readers read an alert by rules of their own: Orca 48 says its name, then its
    // description or else only labels of three words or more, so "Wrong!" would go
    // unsaid; Orca 43 says its name, its labels and its description. Named by its text,
    // the box is heard the same on both, its text once: both leave out a label the
    // name already holds.
    box.setAccessibleName(text);
    // Qt sizes the box to its text and button; a window manager's title bar, with its
    // icon and buttons, needs more room than that to show the title whole. The box lays
    // its parts out on a grid; a row of its own under them keeps them in place.
    constexpr int minimumBoxWidth = 200;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(minimumBoxWidth, 0), grid->rowCount(), 0, 1,
                      grid->columnCount());
    box.exec();
}

DrillPage *frmcalc::page(Drill drill) const
{
    switch (drill) {
    case Drill::add:
        return m_addPage;
    case Drill::subtract:
        return m_subtractPage;
    case Drill::multiply:
        break;
    }
    return m_multiplyPage;
}

void frmcalc::setText(Drill drill, Slot slot, std::string_view text)
{
    page(drill)->setText(slot, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

std::string frmcalc::text(Drill drill, Slot slot) const
{
    return page(drill)->label(slot)->text().toStdString();
}

void frmcalc::problemShown(Drill drill, const ProblemNumbers &problem)
{
    m_announcer->problemShown(drill, problem);
}

void frmcalc::scoreShown(Drill drill, ScoreNumbers score)
{
    page(drill)->label(Slot::score)->setAccessibleName(spokenScore(score));
    m_announcer->scoreShown(drill, score);
}

void frmcalc::answeredRight(Drill drill)
{
    m_announcer->answeredRight(drill);
}

std::optional<std::int16_t> frmcalc::chosenTable() const
{
    return m_tableOptions->chosenTable();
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
