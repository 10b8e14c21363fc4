/*
 * Announces a changed description in one of two ways: a D-Bus signal built by hand, or Qt's own
 * accessibility event when that signal cannot be sent. Nothing is sent while accessibility is
 * inactive or the control has no accessible interface.
 */
#include "reader_events.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <QString>
#include <QWidget>

namespace corvantis {

namespace {

// The bridge's connection to the accessibility bus, and where it places each accessible object.
const char* const kBridgeConnection = "a11y";
const char* const kObjectPathPrefix = "/org/a11y/atspi/accessible/";

bool SendPropertyChange(QAccessibleInterface* face, const char* property, const QString& text) {
    // Looks up a connection by name and opens none; if no such connection exists it reads as not
    // connected, and the caller falls back to Qt's event.
    const QDBusConnection bus(QString::fromLatin1(kBridgeConnection));
    if (!bus.isConnected()) return false;
    const QString prefix = QString::fromLatin1(kObjectPathPrefix);
    // The path ends in the object's accessibility id, so id 12 gives a path ending in
    // "accessible/12".
    QDBusMessage signal = QDBusMessage::createSignal(
        prefix + QString::number(QAccessible::uniqueId(face)),
        QStringLiteral("org.a11y.atspi.Event.Object"), QStringLiteral("PropertyChange"));
    // The application the object belongs to: this connection and its root object.
    QDBusArgument application;
    application.beginStructure();
    application << bus.baseService() << QDBusObjectPath(prefix + QStringLiteral("root"));
    application.endStructure();
    // The order of the arguments is fixed by the signal's signature: property name, two integers,
    // the new text as a variant, then the application.
    signal << QString::fromLatin1(property) << 0 << 0 << QVariant::fromValue(QDBusVariant(text))
           << QVariant::fromValue(application);
    // True means the message was queued, not that a reader received it.
    return bus.send(signal);
}

}  // namespace

void TellDescriptionChanged(QWidget* control, const QString& description) {
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    if (face == nullptr) return;
    if (SendPropertyChange(face, "accessible-description", description)) return;
    QAccessibleEvent event(control, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

}  // namespace corvantis
