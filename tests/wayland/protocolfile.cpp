/*
 * Reads a Wayland protocol XML file into a ProtocolFile using QXmlStreamReader. readProtocolFile
 * checks that the root element is <protocol> and passes each <interface> to readInterface.
 * readInterface gathers requests and events through readMessage, and enums through readEnum,
 * keeping their order in the file. Every reader skips the children it does not record, so the
 * stream stays on element boundaries. A failure to open or parse is reported as text in
 * ProtocolFile::error, together with whatever was read before the failure.
 */
#include "tests/wayland/protocolfile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

// An attribute that is absent gives an empty string.
QString attribute(const QXmlStreamReader& xml, const char* name) {
    return xml.attributes().value(QLatin1String(name)).toString();
}

// Where a message, enum or entry came into the protocol: version 1 unless it says otherwise.
int since(const QXmlStreamReader& xml) {
    const QString value = attribute(xml, "since");
    // A missing attribute means 1. Text that is not a number turns into 0 through toInt.
    return value.isEmpty() ? 1 : value.toInt();
}

// Each reader below is called on its element's start and leaves the reader on its end, skipping
// the children the wire does not see (descriptions).

ProtocolMessage readMessage(QXmlStreamReader& xml) {
    // Arguments are kept in file order. allow-null counts only when it is exactly "true".
    ProtocolMessage message{attribute(xml, "name"), attribute(xml, "type"), since(xml), {}};
    while (xml.readNextStartElement()) {
        if (xml.name() == u"arg")
            message.args.append({attribute(xml, "name"), attribute(xml, "type"),
                                 attribute(xml, "interface"),
                                 attribute(xml, "allow-null") == "true"});
        // The element is skipped even after an arg has been read, because readNextStartElement
        // leaves the reader on its start and the loop needs it at its end.
        xml.skipCurrentElement();
    }
    return message;
}

ProtocolEnum readEnum(QXmlStreamReader& xml) {
    ProtocolEnum protocolEnum{attribute(xml, "name"), since(xml), {}};
    while (xml.readNextStartElement()) {
        if (xml.name() == u"entry") // values are decimal or 0x-prefixed hexadecimal
            protocolEnum.entries.append(
                {attribute(xml, "name"), attribute(xml, "value").toUInt(nullptr, 0), since(xml)});
        xml.skipCurrentElement();
    }
    return protocolEnum;
}

ProtocolInterface readInterface(QXmlStreamReader& xml) {
    ProtocolInterface declared;
    declared.name = attribute(xml, "name");
    // A missing version attribute becomes 0.
    declared.version = attribute(xml, "version").toInt();
    while (xml.readNextStartElement()) {
        if (xml.name() == u"request")
            declared.requests.append(readMessage(xml));
        else if (xml.name() == u"event")
            declared.events.append(readMessage(xml));
        else if (xml.name() == u"enum")
            declared.enums.append(readEnum(xml));
        else
            xml.skipCurrentElement();
    }
    return declared;
}

} // namespace

// A linear search that returns the first interface with this name.
const ProtocolInterface* ProtocolFile::interface(const QString& name) const {
    for (const ProtocolInterface& candidate : interfaces)
        if (candidate.name == name)
            return &candidate;
    return nullptr;
}

ProtocolFile readProtocolFile(const QString& path) {
    ProtocolFile protocol;
    QFile file(path);
    // When the file cannot be opened, the list of interfaces stays empty and error holds the
    // reason.
    if (!file.open(QIODevice::ReadOnly)) {
        protocol.error = file.errorString();
        return protocol;
    }
    QXmlStreamReader xml(&file);
    if (xml.readNextStartElement() && xml.name() == u"protocol") {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"interface")
                protocol.interfaces.append(readInterface(xml));
            else
                xml.skipCurrentElement();
        }
    } else if (!xml.hasError()) {
        // Raising the error here sends a wrong root down the same reporting path as a parse error.
        xml.raiseError("the root element is not <protocol>");
    }
    if (xml.hasError())
        protocol.error = QString("%1 (line %2)").arg(xml.errorString()).arg(xml.lineNumber());
    return protocol;
}
