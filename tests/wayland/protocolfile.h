// A Wayland protocol XML file as far as the wire goes: each interface's version, its requests and
// events in file order (wayland-scanner numbers them by that order: their opcodes) and its enums.
// Descriptions and summaries are left out.
#pragma once

#include <QList>
#include <QString>

struct ProtocolArg {
    QString name;
    QString type;
    QString interface; // that of an object or new_id argument, else empty
    bool allowNull = false;
};

struct ProtocolMessage {
    QString name;
    QString type; // "destructor" or empty
    int since = 1;
    QList<ProtocolArg> args;
};

struct ProtocolEntry {
    QString name;
    quint32 value = 0;
    int since = 1;
};

struct ProtocolEnum {
    QString name;
    int since = 1;
    QList<ProtocolEntry> entries;
};

struct ProtocolInterface {
    QString name;
    int version = 0;
    QList<ProtocolMessage> requests;
    QList<ProtocolMessage> events;
    QList<ProtocolEnum> enums;
};

struct ProtocolFile {
    QList<ProtocolInterface> interfaces;
    QString error; // why the file could not be read; empty when it was

    // The interface of that name; null where the file has none.
    const ProtocolInterface* interface(const QString& name) const;
};

ProtocolFile readProtocolFile(const QString& path);
