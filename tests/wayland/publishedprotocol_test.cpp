// Our data-control template, as configured for each family, held against the protocol file its
// owners publish. wayland-scanner numbers requests and events by their place in the file, and the
// connection marshals one set of opcodes for both families, so every message of the versions we
// declare must stand where the published file has it, with the same arguments.
#include "tests/support/casename.h"
#include "tests/support/printers.h"
#include "tests/wayland/protocolfile.h"

#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>
#include <limits>

namespace {

struct Family {
    std::string name;
    QString configured;    // our template as the build configured it for the family
    QString published;     // the published protocol file
    const char* shippedBy; // named where the published file is missing
};

void PrintTo(const Family& family, std::ostream* out) {
    *out << family.name;
}

const Family kFamilies[] = {
    {"ext_data_control", CLIPSTASH_CONFIGURED_PROTOCOLS "/ext_data_control_v1.xml",
     CLIPSTASH_WAYLAND_PROTOCOLS "/staging/ext-data-control/ext-data-control-v1.xml",
     "wayland-protocols 1.39 or newer, as in Debian 13"},
    {"zwlr_data_control", CLIPSTASH_CONFIGURED_PROTOCOLS "/wlr_data_control_unstable_v1.xml",
     CLIPSTASH_WLR_PROTOCOLS "/unstable/wlr-data-control-unstable-v1.xml",
     "wlroots' wlr-protocols (Debian has it only inside a Rust crate's sources)"},
};

constexpr int kEveryVersion = std::numeric_limits<int>::max();

// The non-empty ones of `parts`, spaced.
QString words(QStringList parts) {
    parts.removeAll(QString());
    return parts.join(' ');
}

// What a message puts on the wire, and from which version, as one readable line.
QString wireForm(const ProtocolMessage& message) {
    QStringList args;
    for (const ProtocolArg& arg : message.args)
        args << words({arg.name + ':', arg.type, arg.interface, arg.allowNull ? "or null" : ""});
    return words({message.name + '(' + args.join(", ") + ')', message.type,
                  "since " + QString::number(message.since)});
}

// The messages a client bound at `version` may send or get, in opcode order.
QStringList wireForms(const QList<ProtocolMessage>& messages, int version = kEveryVersion) {
    QStringList forms;
    for (const ProtocolMessage& message : messages)
        if (message.since <= version)
            forms << wireForm(message);
    return forms;
}

// The enums' entries of the versions up to `version`, with their values.
QStringList entryForms(const QList<ProtocolEnum>& enums, int version = kEveryVersion) {
    QStringList forms;
    for (const ProtocolEnum& protocolEnum : enums)
        for (const ProtocolEntry& entry : protocolEnum.entries)
            if (protocolEnum.since <= version && entry.since <= version)
                forms << QString("%1 since %2: %3 = %4 since %5")
                             .arg(protocolEnum.name)
                             .arg(protocolEnum.since)
                             .arg(entry.name)
                             .arg(entry.value)
                             .arg(entry.since);
    return forms;
}

} // namespace

class PublishedProtocolTest : public testing::TestWithParam<Family> {
protected:
    void SetUp() override {
        const Family& family = GetParam();
        if (!QFileInfo::exists(family.published))
            GTEST_SKIP() << "nothing to compare the " << family.name
                         << " family with: " << family.published.toStdString()
                         << " is missing; it comes with " << family.shippedBy;
        ours = readProtocolFile(family.configured);
        published = readProtocolFile(family.published);
        ASSERT_EQ(ours.error, "") << family.configured.toStdString();
        ASSERT_EQ(published.error, "") << family.published.toStdString();
        ASSERT_FALSE(ours.interfaces.isEmpty()) << family.configured.toStdString();
    }

    // Runs `check` on each interface we declare with its published counterpart; an interface the
    // published file lacks fails the test.
    template <typename Check> void forEachDeclaredInterface(Check check) const {
        for (const ProtocolInterface& interface : ours.interfaces) {
            SCOPED_TRACE("interface " + interface.name.toStdString());
            const ProtocolInterface* theirs = published.interface(interface.name);
            if (theirs == nullptr)
                ADD_FAILURE() << "the published file has no such interface";
            else
                check(interface, *theirs);
        }
    }

    ProtocolFile ours;
    ProtocolFile published;
};

TEST_P(PublishedProtocolTest, DeclaresPublishedInterfacesAtNoNewerVersion) {
    forEachDeclaredInterface(
        [](const ProtocolInterface& interface, const ProtocolInterface& theirs) {
            EXPECT_GE(interface.version, 1);
            EXPECT_LE(interface.version, theirs.version);
        });
}

// Order, names, types, argument lists and versions alike: an omitted message would move the
// opcodes of all after it.
TEST_P(PublishedProtocolTest, RequestsAndEventsAreThePublishedOnesInTheirOrder) {
    forEachDeclaredInterface(
        [](const ProtocolInterface& interface, const ProtocolInterface& theirs) {
            EXPECT_EQ(wireForms(interface.requests), wireForms(theirs.requests, interface.version))
                << "requests";
            EXPECT_EQ(wireForms(interface.events), wireForms(theirs.events, interface.version))
                << "events";
        });
}

TEST_P(PublishedProtocolTest, EnumsHoldThePublishedEntriesAndValues) {
    forEachDeclaredInterface(
        [](const ProtocolInterface& interface, const ProtocolInterface& theirs) {
            EXPECT_EQ(entryForms(interface.enums), entryForms(theirs.enums, interface.version));
        });
}

INSTANTIATE_TEST_SUITE_P(Families, PublishedProtocolTest, testing::ValuesIn(kFamilies),
                         caseName<Family>);
