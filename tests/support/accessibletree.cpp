/*
 * Walks Qt's accessibility tree of a window depth first and lists each node a user can act on that
 * has an empty name or a role saying nothing. A node counts as actionable when it is focusable or
 * offers an action besides setFocus, unless its widget has a focus proxy. Invisible nodes are
 * skipped along with their children. accessibleFace reads one control's role and name, and
 * roleName gives a role's enum key.
 */
#include "tests/support/accessibletree.h"

#include <QMetaEnum>
#include <QWidget>
#include <algorithm>

namespace {

bool actionable(QAccessibleInterface* node) {
    // A control that hands its focus on (the page control to its tabs) is read there.
    if (const auto* widget = qobject_cast<const QWidget*>(node->object());
        widget != nullptr && widget->focusProxy() != nullptr)
        return false;
    if (node->state().focusable)
        return true;
    const QAccessibleActionInterface* actions = node->actionInterface();
    if (actions == nullptr)
        return false;
    // An empty action list, or one holding only setFocus, makes the node not actionable.
    const QStringList names = actions->actionNames();
    return std::any_of(names.begin(), names.end(), [](const QString& name) {
        return name != QAccessibleActionInterface::setFocusAction();
    });
}

// Roles that tell a screen reader user nothing of what a control does.
bool saysNothing(QAccessible::Role role) {
    return role == QAccessible::NoRole || role == QAccessible::Client ||
           role == QAccessible::Pane || role == QAccessible::Grouping;
}

void collect(QAccessibleInterface* node, QStringList& found) {
    if (node == nullptr || node->state().invisible)
        return;
    // Trimmed, so a name of only spaces counts as empty.
    const QString name = node->text(QAccessible::Name).trimmed();
    if (actionable(node) && (name.isEmpty() || saysNothing(node->role()))) {
        const QObject* object = node->object();
        // A node without a QObject is reported as class "item" with an empty object name.
        found << QStringLiteral("%1 %2: %3, \"%4\"")
                     .arg(object != nullptr ? object->metaObject()->className() : "item",
                          object != nullptr ? object->objectName() : QString(),
                          roleName(node->role()), name);
    }
    for (int i = 0; i < node->childCount(); ++i)
        collect(node->child(i), found);
}

} // namespace

AccessibleFace accessibleFace(QWidget* control) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
    // Without an interface the face is NoRole with an empty name.
    if (face == nullptr)
        return {};
    return {face->role(), face->text(QAccessible::Name)};
}

QStringList namelessOrRolelessControls(QWidget* window) {
    QStringList found;
    collect(QAccessible::queryAccessibleInterface(window), found);
    return found;
}

QString roleName(QAccessible::Role role) {
    // valueToKey gives null for a value the enum lacks, which comes out as an empty string.
    return QString::fromLatin1(QMetaEnum::fromType<QAccessible::Role>().valueToKey(role));
}
