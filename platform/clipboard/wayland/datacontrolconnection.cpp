#include "platform/clipboard/wayland/datacontrolconnection.h"

#include "ext_data_control_v1-client.h"
#include "platform/clipboard/windowstep.h"
#include "wlr_data_control_unstable_v1-client.h"

#include <QElapsedTimer>
#include <QHash>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>
#include <wayland-client.h>

namespace {

// The longest one read of a transfer holds the window.
constexpr qint64 kReadSliceMs = 2;

struct Family {
    const char* name;
    const wl_interface* manager;
    const wl_interface* device;
    std::uint32_t newestVersion; // the newest we know; the primary selection is never used
};

// In order of preference: newer KDE Plasma offers only the first, wlroots long only the second.
// Both are driven with the first one's opcodes: their requests and events stand in one order,
// which published_protocol_tests hold our template to against the published files.
const Family kFamilies[] = {
    {"ext_data_control_manager_v1", &ext_data_control_manager_v1_interface,
     &ext_data_control_device_v1_interface, 1},
    {"zwlr_data_control_manager_v1", &zwlr_data_control_manager_v1_interface,
     &zwlr_data_control_device_v1_interface, 2},
};

// Events of the device and the offer, in protocol order, as both families deliver them.
struct DeviceListener {
    void (*dataOffer)(void* data, wl_proxy* device, wl_proxy* offer);
    void (*selection)(void* data, wl_proxy* device, wl_proxy* offer);
    void (*finished)(void* data, wl_proxy* device);
    void (*primarySelection)(void* data, wl_proxy* device, wl_proxy* offer);
};
struct OfferListener {
    void (*offer)(void* data, wl_proxy* offer, const char* type);
};

void destroyObject(wl_proxy* object, std::uint32_t destroyOpcode) {
    if (object != nullptr)
        wl_proxy_marshal_flags(object, destroyOpcode, nullptr, wl_proxy_get_version(object),
                               WL_MARSHAL_FLAG_DESTROY);
}

} // namespace

struct DataControlConnection::Wayland {
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_seat* seat = nullptr;
    wl_proxy* manager = nullptr;
    wl_proxy* device = nullptr;
    const Family* family = nullptr;
    std::uint32_t managerVersion = 0;
    QHash<wl_proxy*, QStringList> offers; // announced offers and the types each lists
    wl_proxy* current = nullptr;          // the selection's offer
    std::unique_ptr<QSocketNotifier> notifier;

    void forgetOffer(wl_proxy* offer) {
        offers.remove(offer);
        destroyObject(offer, EXT_DATA_CONTROL_OFFER_V1_DESTROY);
    }

    ~Wayland() {
        for (wl_proxy* offer : offers.keys())
            forgetOffer(offer);
        destroyObject(device, EXT_DATA_CONTROL_DEVICE_V1_DESTROY);
        destroyObject(manager, EXT_DATA_CONTROL_MANAGER_V1_DESTROY);
        if (seat != nullptr)
            wl_seat_destroy(seat);
        if (registry != nullptr)
            wl_registry_destroy(registry);
        if (display != nullptr) {
            wl_display_flush(display);
            wl_display_disconnect(display);
        }
    }
};

struct DataControlConnection::Transfer {
    quint64 selection = 0;
    int fd = -1;
    FetchLimits limits{};
    QByteArray bytes;
    std::unique_ptr<QSocketNotifier> notifier;
    QTimer stall;

    ~Transfer() {
        notifier.reset();
        if (fd >= 0)
            ::close(fd);
    }
};

namespace {

struct Globals {
    std::uint32_t seatName = 0;
    std::uint32_t familyName[std::size(kFamilies)] = {};
    std::uint32_t familyVersion[std::size(kFamilies)] = {};
};

void announceGlobal(void* data, wl_registry*, std::uint32_t name, const char* interface,
                    std::uint32_t version) {
    auto* globals = static_cast<Globals*>(data);
    if (qstrcmp(interface, wl_seat_interface.name) == 0 && globals->seatName == 0)
        globals->seatName = name; // the first seat: a desktop has one
    for (std::size_t i = 0; i < std::size(kFamilies); ++i)
        if (qstrcmp(interface, kFamilies[i].name) == 0) {
            globals->familyName[i] = name;
            globals->familyVersion[i] = version;
        }
}

void removeGlobal(void*, wl_registry*, std::uint32_t) {}

const wl_registry_listener kRegistryListener = {announceGlobal, removeGlobal};

} // namespace

std::unique_ptr<DataControlConnection> DataControlConnection::open(QString* why) {
    const auto refuse = [why](const QString& reason) {
        if (why != nullptr)
            *why = reason;
        return nullptr;
    };
    // wl_display_connect would try "wayland-0" without it: only a Wayland session counts.
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return refuse(QStringLiteral("not a Wayland session (WAYLAND_DISPLAY is not set)"));
    auto wayland = std::make_unique<Wayland>();
    wayland->display = wl_display_connect(nullptr);
    if (wayland->display == nullptr)
        return refuse(QStringLiteral("cannot connect to the Wayland compositor"));
    Globals globals;
    wayland->registry = wl_display_get_registry(wayland->display);
    wl_registry_add_listener(wayland->registry, &kRegistryListener, &globals);
    if (wl_display_roundtrip(wayland->display) < 0)
        return refuse(QStringLiteral("the Wayland compositor did not answer"));
    for (std::size_t i = 0; i < std::size(kFamilies) && wayland->family == nullptr; ++i)
        if (globals.familyName[i] != 0) {
            wayland->family = &kFamilies[i];
            wayland->managerVersion =
                std::min(globals.familyVersion[i], kFamilies[i].newestVersion);
            wayland->manager = static_cast<wl_proxy*>(
                wl_registry_bind(wayland->registry, globals.familyName[i], kFamilies[i].manager,
                                 wayland->managerVersion));
        }
    if (wayland->family == nullptr || globals.seatName == 0)
        return refuse(QStringLiteral("the compositor offers no clipboard data-control protocol"));
    wayland->seat = static_cast<wl_seat*>(
        wl_registry_bind(wayland->registry, globals.seatName, &wl_seat_interface, 1));
    return std::unique_ptr<DataControlConnection>(new DataControlConnection(std::move(wayland)));
}

DataControlConnection::DataControlConnection(std::unique_ptr<Wayland> wayland)
    : m_wayland(std::move(wayland)) {
    static const OfferListener offerListener = {[](void* data, wl_proxy* offer, const char* type) {
        auto* self = static_cast<DataControlConnection*>(data);
        const auto found = self->m_wayland->offers.find(offer);
        if (found != self->m_wayland->offers.end())
            found->append(QString::fromUtf8(type));
    }};
    static const DeviceListener deviceListener = {
        [](void* data, wl_proxy*, wl_proxy* offer) {
            auto* self = static_cast<DataControlConnection*>(data);
            self->m_wayland->offers.insert(offer, {});
            wl_proxy_add_listener(
                offer,
                reinterpret_cast<void (**)(void)>(const_cast<OfferListener*>(&offerListener)),
                self);
        },
        [](void* data, wl_proxy*, wl_proxy* offer) {
            static_cast<DataControlConnection*>(data)->announceSelection(offer);
        },
        [](void* data, wl_proxy*) {
            // The compositor ended our device: no more selections will come.
            static_cast<DataControlConnection*>(data)->m_wayland->notifier->setEnabled(false);
        },
        [](void* data, wl_proxy*, wl_proxy* offer) {
            // The primary selection (middle-click pasting) is not ours to grab.
            if (offer != nullptr)
                static_cast<DataControlConnection*>(data)->m_wayland->forgetOffer(offer);
        }};
    Wayland& w = *m_wayland;
    w.device = wl_proxy_marshal_flags(w.manager, EXT_DATA_CONTROL_MANAGER_V1_GET_DATA_DEVICE,
                                      w.family->device, w.managerVersion, 0, nullptr, w.seat);
    wl_proxy_add_listener(
        w.device, reinterpret_cast<void (**)(void)>(const_cast<DeviceListener*>(&deviceListener)),
        this);
    w.notifier =
        std::make_unique<QSocketNotifier>(wl_display_get_fd(w.display), QSocketNotifier::Read);
    connect(w.notifier.get(), &QSocketNotifier::activated, this, &DataControlConnection::dispatch);
    // The selection there is now arrives at once: take it before the caller looks.
    wl_display_roundtrip(w.display);
}

DataControlConnection::~DataControlConnection() {
    m_transfer.reset();
}

QString DataControlConnection::protocol() const {
    return QString::fromLatin1(m_wayland->family->name);
}

QStringList DataControlConnection::offeredTypes() const {
    return m_wayland->current != nullptr ? m_wayland->offers.value(m_wayland->current)
                                         : QStringList();
}

void DataControlConnection::announceSelection(wl_proxy* offer) {
    Wayland& w = *m_wayland;
    // Offers announced but not made the selection are gone with this one; so is the old one.
    for (wl_proxy* other : w.offers.keys())
        if (other != offer)
            w.forgetOffer(other);
    w.current = offer;
    ++m_selection;
    emit selectionChanged();
}

void DataControlConnection::dispatch() {
    const WindowStep step("fetch");
    wl_display* display = m_wayland->display;
    while (wl_display_prepare_read(display) != 0)
        wl_display_dispatch_pending(display);
    // Woken because the socket is readable: this read does not wait.
    if (wl_display_read_events(display) < 0) {
        // The compositor went away; a dead socket would otherwise wake us forever.
        m_wayland->notifier->setEnabled(false);
        return;
    }
    wl_display_dispatch_pending(display);
    flush();
}

void DataControlConnection::flush() {
    // Requests are a few bytes; a full socket keeps the rest for the next flush.
    wl_display_flush(m_wayland->display);
}

bool DataControlConnection::receive(const QString& type, const FetchLimits& limits) {
    m_transfer.reset();
    if (!offeredTypes().contains(type))
        return false;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    const QByteArray name = type.toUtf8();
    wl_proxy_marshal_flags(m_wayland->current, EXT_DATA_CONTROL_OFFER_V1_RECEIVE, nullptr,
                           wl_proxy_get_version(m_wayland->current), 0, name.constData(), ends[1]);
    ::close(ends[1]); // the request carries its own copy; the source's copy ends the data
    flush();
    m_transfer = std::make_unique<Transfer>();
    Transfer& t = *m_transfer;
    t.selection = m_selection;
    t.fd = ends[0];
    t.limits = limits;
    reserveGrowingRoom(t.bytes, 0);
    t.notifier = std::make_unique<QSocketNotifier>(t.fd, QSocketNotifier::Read);
    connect(t.notifier.get(), &QSocketNotifier::activated, this,
            &DataControlConnection::readTransfer);
    t.stall.setSingleShot(true);
    connect(&t.stall, &QTimer::timeout, this, [this] {
        finishTransfer(QStringLiteral("the program that copied it stopped sending it"));
    });
    t.stall.start(limits.stallMs);
    return true;
}

void DataControlConnection::readTransfer() {
    const WindowStep step("fetch");
    Transfer& t = *m_transfer;
    char chunk[65536];
    // A source that writes fast would keep this loop going: read in slices, and let the window
    // answer in between (the notifier fires again for the rest).
    QElapsedTimer slice;
    slice.start();
    while (slice.elapsed() < kReadSliceMs) {
        const ssize_t got = ::read(t.fd, chunk, sizeof chunk);
        if (got > 0) {
            if (t.bytes.size() + got > t.limits.maxBytes) {
                t.bytes.append(chunk, static_cast<qsizetype>(t.limits.maxBytes - t.bytes.size()));
                return finishTransfer(QString(), true);
            }
            t.bytes.append(chunk, static_cast<qsizetype>(got));
            t.stall.start(t.limits.stallMs);
        } else if (got == 0) {
            return finishTransfer(QString());
        } else if (errno == EAGAIN) {
            return;
        } else if (errno != EINTR) {
            return finishTransfer(QString::fromLocal8Bit(std::strerror(errno)));
        }
    }
}

void DataControlConnection::finishTransfer(const QString& failure, bool cut) {
    const std::unique_ptr<Transfer> done = std::move(m_transfer);
    if (failure.isEmpty())
        emit received(done->selection, done->bytes, cut);
    else
        emit receiveFailed(done->selection, failure);
}

void DataControlConnection::empty() {
    wl_proxy_marshal_flags(m_wayland->device, EXT_DATA_CONTROL_DEVICE_V1_SET_SELECTION, nullptr,
                           m_wayland->managerVersion, 0, nullptr);
    flush();
}
