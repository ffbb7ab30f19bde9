// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "app/display.h"

#include <QDir>
#include <QFileInfo>
#include <QList>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace sumwick {

namespace {

#ifndef Q_OS_WIN
bool waylandSocketExists()
{
    // The client library's own default, when the variable is not set.
    QString socket = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (socket.isEmpty())
        socket = QStringLiteral("wayland-0");
    if (QDir::isAbsolutePath(socket))
        return QFileInfo::exists(socket);
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QLatin1Char('/') + socket);
}
#endif

// The context's strings are literals in Qt's code, so they outlive the wait.
struct HeldMessage
{
    QtMsgType type;
    const char *file;
    int line;
    const char *function;
    const char *category;
    QString text;
};

QtMessageHandler previousHandler = nullptr;
QList<HeldMessage> heldMessages;

// Held back until the platform is up: should it fail, the one line says what matters.
void holdUntilPlatformStarts(QtMsgType type, const QMessageLogContext &context,
                             const QString &message)
{
    if (type != QtFatalMsg) {
        heldMessages.append(
            {type, context.file, context.line, context.function, context.category, message});
        return;
    }
    const QString why = heldMessages.isEmpty() ? message.section(QLatin1Char('.'), 0, 0)
                                               : heldMessages.first().text;
    reportNoWindow(why.trimmed());
    std::_Exit(EXIT_FAILURE);
}

} // namespace

void reportNoWindow(const QString &why)
{
    std::fprintf(stderr, "sumwick: cannot open the window: %s\n", qPrintable(why));
}

QString whyNoDisplay()
{
#ifdef Q_OS_WIN
    // A Windows program always starts on a desktop.
    return {};
#else
    const QString platform =
        qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(';'), 0, 0);
    const bool x11 = !qEnvironmentVariable("DISPLAY").isEmpty();
    if (platform.startsWith(QLatin1String("xcb")) && !x11)
        return QStringLiteral("no X display (DISPLAY is not set)");
    if (platform.startsWith(QLatin1String("wayland")) && !waylandSocketExists())
        return QStringLiteral("no Wayland display (no socket named by WAYLAND_DISPLAY "
                              "in XDG_RUNTIME_DIR)");
    if (platform.isEmpty() && !x11 && !waylandSocketExists())
        return QStringLiteral("no display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    return {};
#endif
}

PlatformFailureGuard::PlatformFailureGuard()
{
    previousHandler = qInstallMessageHandler(&holdUntilPlatformStarts);
}

PlatformFailureGuard::~PlatformFailureGuard()
{
    qInstallMessageHandler(previousHandler);
    for (const HeldMessage &held : std::exchange(heldMessages, {})) {
        const QMessageLogContext context(held.file, held.line, held.function, held.category);
        previousHandler(held.type, context, held.text);
    }
}

} // namespace sumwick
