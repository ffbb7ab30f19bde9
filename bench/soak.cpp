// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

// Resident memory over a long stretch of one kind of use: after the first thousand
// repetitions, after the last, and the growth per repetition fitted through samples
// taken every tenth of the run. Resident memory moves in pages and allocator chunks, so
// the slope says more than any two samples. The repetitions run from the event loop, one
// at a time, as a user's events would, so deferred deletions happen as they would.
#include "laptimer/laptimer.h"
#include "tests/support/figures.h"
#include "tests/support/widgets.h"
#include "window/application.h"
#include "window/frmcalc.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QTimerEvent>

#include <cstdio>
#include <functional>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

using namespace sumwick::support;

namespace {

constexpr long firstThousand = 1000;
constexpr double goalKiB = 512;

// Closes every message box with its OK button, as a user would, and counts them.
class BoxCloser : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *box = qobject_cast<QMessageBox *>(watched);
        if (event->type() == QEvent::Show && box) {
            ++shown;
            QMetaObject::invokeMethod(box->button(QMessageBox::Ok), &QAbstractButton::click,
                                      Qt::QueuedConnection);
        }
        return false;
    }

    long shown = 0;
};

struct Kind
{
    std::string figure;
    bool boxEach; // whether each repetition opens one box and closes it
    std::function<void()> prepare;
    // One repetition; false when it did not do what a user's would.
    std::function<bool(long repetition)> repeat;
};

class Soak
{
public:
    Soak()
    {
        showExposed(m_window);
        m_handle = m_window.windowHandle();
    }

    Kind kind(const std::string &name, const BoxCloser &boxes);

private:
    void click(QWidget *target)
    {
        QTest::mouseClick(m_handle, Qt::LeftButton, {},
                          target->mapTo(&m_window, target->rect().center()));
    }
    // A click on the right tile of the Add page; true when the score took it.
    bool answerRight()
    {
        auto *score = childOf<QLabel>(m_window, "lbl9");
        const QString before = score->text();
        click(addTile(m_window, true));
        return score->text() != before;
    }
    // One tick as the running timer delivers it; the real one would take 935 ms.
    void tick()
    {
        auto *timer = childOf<QTimer>(m_window, "timercalc");
        QTimerEvent event(timer->timerId());
        QCoreApplication::sendEvent(timer, &event);
    }

    sumwick::frmcalc m_window;
    QWindow *m_handle = nullptr;
};

Kind Soak::kind(const std::string &name, const BoxCloser &boxes)
{
    QWidget *start = childOf<QWidget>(m_window, "cmdstart");
    QWidget *cancel = childOf<QWidget>(m_window, "cmdtimereset");
    auto *minutes = childOf<QLineEdit>(m_window, "txttime");
    auto *timer = childOf<QTimer>(m_window, "timercalc");
    auto *tabs = childOf<QTabWidget>(m_window, "SSTab1");
    auto *lapTimer = m_window.findChild<sumwick::LapTimer *>();
    const auto nothing = [] {};
    const std::map<std::string, Kind> kinds = {
        {"tiles", {"right tile clicks", false, nothing, [this](long) { return answerRight(); }}},
        {"wrong",
         {"wrong tile clicks with their \"Wrong!\"", true, nothing,
          [this, &boxes](long) {
              // The attempts stop at the top of 16 bits; the box comes all the same.
              const long before = boxes.shown;
              click(addTile(m_window, false));
              return boxes.shown == before + 1;
          }}},
        {"keys",
         {"keys 1 to 5 on the right tile", false, nothing,
          [this](long) {
              auto *score = childOf<QLabel>(m_window, "lbl9");
              const QString before = score->text();
              const int position = tilePosition(m_window, pages[0], true);
              QTest::keyClick(m_handle, Qt::Key(Qt::Key_0 + position));
              return score->text() != before;
          }}},
        {"tabs",
         {"tab changes by click", false, nothing,
          [this, tabs](long i) {
              const int index = int((i + 1) % 3);
              QTabBar *bar = tabs->tabBar();
              QTest::mouseClick(m_handle, Qt::LeftButton, {},
                                bar->mapTo(&m_window, bar->tabRect(index).center()));
              return tabs->currentIndex() == index;
          }}},
        {"typing",
         {"typing the minutes and leaving the box", false, nothing,
          [this, minutes](long i) {
              const QString typed = QString::number(i % 100);
              click(minutes);
              QTest::keyClick(m_handle, Qt::Key_A, Qt::ControlModifier);
              for (const QChar digit : typed)
                  QTest::keyClick(m_handle, digit.toLatin1());
              QTest::keyClick(m_handle, Qt::Key_Tab); // back to the drills
              return minutes->text() == typed && !minutes->hasFocus();
          }}},
        {"startcancel",
         {"Start and Cancel", false, nothing,
          [this, start, cancel, timer](long) {
              click(start);
              const bool started = timer->isActive();
              click(cancel);
              return started && !timer->isActive();
          }}},
        {"ticks",
         {"ticks counting on", false,
          [this, start, minutes] {
              minutes->setText(QString()); // no limit: the count goes on
              click(start);
          },
          [this, lapTimer](long) {
              const auto before = lapTimer->lapcount();
              tick();
              return lapTimer->lapcount() == before + 1 ||
                     before == std::numeric_limits<std::int16_t>::max();
          }}},
        {"timeouts",
         {"time-out cycles (Start, tick, \"Time's up!\")", true,
          [minutes] { minutes->setText(QStringLiteral("0")); },
          [this, start, timer, &boxes](long) {
              const long before = boxes.shown;
              click(start);
              tick();
              return boxes.shown == before + 1 && !timer->isActive();
          }}},
    };
    const auto found = kinds.find(name);
    if (found == kinds.end())
        throw std::invalid_argument("no kind " + name);
    return found->second;
}

std::string grouped(long number)
{
    return QLocale(QLocale::English).toString(qlonglong(number)).toStdString();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    sumwick::configureApplication();
    const std::string kindName = option(argc, argv, "--kind", "");
    const long repetitions = std::stol(option(argc, argv, "--repetitions", "100000"));
    if (repetitions < 10 * firstThousand) {
        std::fprintf(stderr,
                     "usage: %s --kind tiles|wrong|keys|tabs|typing|startcancel|ticks|timeouts "
                     "[--repetitions N, at least 10000]\n",
                     argv[0]);
        return 2;
    }

    try {
        Soak soak;
        BoxCloser boxes;
        app.installEventFilter(&boxes);
        const Kind kind = soak.kind(kindName, boxes);
        kind.prepare();

        std::vector<std::pair<double, double>> samples;
        long done = 0;
        std::exception_ptr failure;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            try {
                if (!kind.repeat(done))
                    throw std::runtime_error(kind.figure + ": repetition " +
                                             std::to_string(done + 1) + " did nothing");
                ++done;
                if (done == firstThousand || done % (repetitions / 10) == 0)
                    samples.emplace_back(double(done), double(residentKiB()));
            } catch (...) {
                failure = std::current_exception();
                done = repetitions;
            }
            if (done == repetitions)
                QApplication::quit();
        });
        driver.start(0);
        QApplication::exec();
        if (failure)
            std::rethrow_exception(failure);
        if (boxes.shown != (kind.boxEach ? repetitions : 0))
            throw std::runtime_error(kind.figure + ": " + std::to_string(boxes.shown) + " boxes");

        const double firstKiB = samples.front().second;
        const double lastKiB = samples.back().second;
        const double perRepetitionKiB = slope(samples);
        const double growthKiB = perRepetitionKiB * double(repetitions - firstThousand);
        char measured[128];
        std::snprintf(measured, sizeof measured, "%.1f MiB, %+.0f KiB, %+.2f B each",
                      lastKiB / 1024, growthKiB, perRepetitionKiB * 1024);
        printRow("memory, " + kind.figure + ", " + grouped(firstThousand) + " to " +
                     grouped(repetitions),
                 measured, withUnit(firstKiB / 1024, 1, "MiB"), lastKiB / firstKiB,
                 "growth ≤ 512 KiB", verdict(growthKiB <= goalKiB));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
