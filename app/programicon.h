// The program's own icon, for its windows where the icon theme has none installed.
#pragma once

#include <QIcon>

// Every size the installed theme icon comes in, so it is drawn sharp at any scale.
QIcon programIcon();
