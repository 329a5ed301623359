// What a screen reader reads of a window, through Qt's own accessibility interfaces as the
// desktop's accessibility bridge reads them.
#pragma once

#include <QAccessible>
#include <QString>
#include <QStringList>

class QWidget;

// The role and the name assistive technology is given for `control`.
struct AccessibleFace {
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
};
AccessibleFace accessibleFace(QWidget* control);

// The controls shown in `window` (disabled ones too) that take the focus or offer an action
// beyond taking it, and yet have no name or a role that says nothing of what they are: one line
// each, "class object-name: role, name".
QStringList namelessOrRolelessControls(QWidget* window);

// The role's name, as "PushButton".
QString roleName(QAccessible::Role role);
