// SPDX-FileCopyrightText: 2026 Sumwick developers
// SPDX-License-Identifier: MIT

#include "web/qt68accessibility.h"
#include "web/orcabuttonnames.h"
#include "web/qtshadowroot.h"
#include "window/qtversion.h"

#include <QAccessible>
#include <QApplication>
#include <QTabBar>
#include <QTimer>
#include <QtGui/private/qaccessiblebridgeutils_p.h>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

namespace sumwick::web {

namespace {

using emscripten::val;

QPlatformAccessibility *platformAccessibility()
{
    return QGuiApplicationPrivate::platformIntegration()->accessibility();
}

// The element Qt made for `control`. Qt names each by the chain of object names up to
// the application, which a tab has none of: the tabs are told apart by their order.
val elementOf(QAccessibleInterface *control)
{
    const val root = qtShadowRoot();
    if (root.isNull() || !control)
        return val::null();
    if (control->role() == QAccessible::PageTab) {
        const int index = control->parent()->indexOfChild(control);
        return root.call<val>("querySelectorAll", std::string("[role=tab]"))
            .call<val>("item", index);
    }
    return root.call<val>("getElementById",
                          QAccessibleBridgeUtils::accessibleId(control).toStdString());
}

// What a screen reader stands on as Qt's focus: a tab bar's current tab, as Qt's desktop
// bridges report it, or the control itself.
QAccessibleInterface *focusedControl()
{
    QWidget *focus = QApplication::focusWidget();
    QAccessibleInterface *control = focus ? QAccessible::queryAccessibleInterface(focus) : nullptr;
    if (auto *bar = qobject_cast<QTabBar *>(focus); bar && bar->currentIndex() >= 0)
        return control->child(bar->currentIndex());
    return control;
}

void followQtFocus()
{
    const val element = elementOf(focusedControl());
    if (element.isNull())
        return;
    element.call<void>("focus");
    // Qt focuses a window's canvas as it shows it, which is editable and takes the page's
    // caret. As a box closes, the caret then moves out of its canvas, and Orca, handling
    // that after the focus on the tab, stands on the page instead and misses the tab's
    // next words. A button or tab has no use for the caret.
    val::global("document").call<val>("getSelection").call<void>("removeAllRanges");
}

// Qt's hidden text field, a child of the page's body, which Qt gives the browser's focus
// whenever a control takes Qt's, as when a box has closed and the window is active again.
val textField()
{
    return val::global("document")["body"].call<val>("querySelector",
                                                     std::string(":scope > input"));
}

// Even taken away at once, the field's focus reaches the screen reader with its caret
// after the control's, and Orca then stays on an "entry" that never changes. The field
// is given none: the control's element takes it instead, whose keys reach Qt as well.
EMSCRIPTEN_BINDINGS(sumwick_qt68accessibility)
{
    emscripten::function("sumwickFollowQtFocus", &followQtFocus);
}

void announceAsAlert(QAccessibleInterface *box)
{
    val element = elementOf(box);
    if (element.isNull())
        return;
    element.call<void>("setAttribute", std::string("role"), std::string("alertdialog"));
    element.call<void>("setAttribute", std::string("aria-label"),
                       box->text(QAccessible::Name).toStdString());
    // Qt puts the box's controls beside its element, not in it; owned by it, its OK is
    // heard as the box's when it takes the focus, and the box with it.
    std::string owned;
    const val controls = element["parentElement"]["children"];
    for (int i = 0; i < controls["length"].as<int>(); ++i) {
        const val control = controls.call<val>("item", i);
        const std::string id = control["id"].as<std::string>();
        if (!id.empty() && !control.strictlyEquals(element))
            owned += (owned.empty() ? "" : " ") + id;
    }
    element.call<void>("setAttribute", std::string("aria-owns"), owned);
}

void deliver(QAccessibleEvent *event)
{
    platformAccessibility()->notifyAccessibilityUpdate(event);
    switch (event->type()) {
    case QAccessible::Focus:
        // Once Qt is done with the focus: as Qt gives it, the control may have no element
        // yet, as a box's OK.
        QTimer::singleShot(0, qApp, &followQtFocus);
        break;
    case QAccessible::NameChanged:
    case QAccessible::DescriptionChanged:
        if (event->accessibleInterface()->role() == QAccessible::Button)
            if (const val button = elementOf(event->accessibleInterface()); !button.isNull())
                spaceOneCharacterName(button);
        // New words on the control with Qt's focus, a new problem, are heard there even
        // where the screen reader pressed a tile, which leaves the browser's focus on it.
        if (event->accessibleInterface() == focusedControl())
            QTimer::singleShot(0, qApp, &followQtFocus);
        break;
    case QAccessible::ObjectShow:
        if (QAccessibleInterface *shown = event->accessibleInterface();
            shown && shown->role() == QAccessible::AlertMessage)
            announceAsAlert(shown);
        break;
    default:
        break;
    }
}

} // namespace

bool Qt68Accessibility::servesThisQt()
{
    const QVersionNumber running = runningQt();
    return running.majorVersion() == 6 && running.minorVersion() == 8;
}

void Qt68Accessibility::install()
{
    platformAccessibility()->setActive(true);
    QAccessible::installUpdateHandler(&deliver);
    if (const val root = qtShadowRoot(); !root.isNull()) {
        const val tabs = root.call<val>("querySelectorAll", std::string("[role=tab]"));
        for (int i = 0; i < tabs["length"].as<int>(); ++i)
            tabs.call<val>("item", i).call<void>("removeAttribute", std::string("title"));
        const val buttons = root.call<val>("querySelectorAll", std::string("button"));
        for (int i = 0; i < buttons["length"].as<int>(); ++i)
            spaceOneCharacterName(buttons.call<val>("item", i));
    }
    if (val field = textField(); !field.isNull())
        field.set("focus", val::module_property("sumwickFollowQtFocus"));
    followQtFocus();
}

} // namespace sumwick::web
