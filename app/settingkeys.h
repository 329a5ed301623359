// The stored settings: the section, and each value's key with what a missing value reads as.
#pragma once

#include <QString>

namespace Settings {
inline const QString Section = QStringLiteral("CStash");

struct IntSetting {
    QString key;
    int fallback;
};

struct StringSetting {
    QString key;
    QString fallback;
};

inline const IntSetting Top{QStringLiteral("Top"), 40};
inline const IntSetting Left{QStringLiteral("Left"), 60};
inline const IntSetting SaveType{QStringLiteral("SaveType"), 1};
inline const IntSetting Delay{QStringLiteral("Delay"), 500};
inline const IntSetting Max{QStringLiteral("Max"), 50};
inline const IntSetting Qual{QStringLiteral("Qual"), 90};
inline const IntSetting Clear{QStringLiteral("Clear"), 0};
inline const IntSetting Count{QStringLiteral("Count"), 1};
inline const IntSetting Jpeg{QStringLiteral("Jpeg"), 1};
inline const IntSetting Png{QStringLiteral("Png"), 0};
inline const IntSetting Double{QStringLiteral("Double"), 0};
inline const IntSetting LastCount{QStringLiteral("LastCount"), 0};

inline const StringSetting Name{QStringLiteral("Name"), QStringLiteral("grab_")};
// The last grab's fingerprint in hexadecimal; none before the first grab.
inline const StringSetting LastGrabFingerprint{QStringLiteral("LastGrab"), QString()};
// xdg-open hands the grab to the desktop's own picture program.
inline const StringSetting Edit{QStringLiteral("Edit"), QStringLiteral("xdg-open")};

// Values whose fallback is found at run time, where they are read, or that are only written.
inline const QString Program = QStringLiteral("Program");
inline const QString Save = QStringLiteral("Save");
inline const QString Store = QStringLiteral("Store");
} // namespace Settings
