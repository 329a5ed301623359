// A Wayland session's clipboard, watched through a data-control protocol on a connection of
// our own, apart from the window's platform plugin: the types each new selection offers, its
// bytes received through a pipe read from the event loop, and the clipboard emptied.
#pragma once

#include "platform/clipboard/fetchedpicture.h"

#include <QByteArray>
#include <QObject>
#include <QStringList>
#include <memory>

struct wl_display;

class DataControlConnection final : public QObject {
    Q_OBJECT
public:
    // The compositor of WAYLAND_DISPLAY, bound to ext_data_control_manager_v1 where it offers
    // it, else zwlr_data_control_manager_v1; null (with `why` said) where there is no Wayland
    // session or its compositor offers neither.
    static std::unique_ptr<DataControlConnection> open(QString* why = nullptr);
    ~DataControlConnection() override;

    // "ext_data_control_manager_v1" or "zwlr_data_control_manager_v1".
    QString protocol() const;
    // The current selection's offered types; empty while the clipboard is empty.
    QStringList offeredTypes() const;
    // Counts selections: a new number for every selection the compositor announces.
    quint64 selection() const { return m_selection; }

    // Starts reading the current selection as `type`, ending any transfer under way without an
    // answer; the answer comes as received() or receiveFailed(), never before this returns.
    // False when nothing is offered as `type`.
    bool receive(const QString& type, const FetchLimits& limits);
    // Empties the clipboard (a null selection).
    void empty();

signals:
    void selectionChanged();
    // `cut`: the source wrote more than maxBytes, and `bytes` holds the first maxBytes.
    void received(quint64 selection, const QByteArray& bytes, bool cut);
    void receiveFailed(quint64 selection, const QString& reason);

private:
    struct Wayland;
    struct Transfer;
    explicit DataControlConnection(std::unique_ptr<Wayland> wayland);
    void dispatch();
    void flush();
    void readTransfer();
    void finishTransfer(const QString& failure, bool cut = false);
    void announceSelection(struct wl_proxy* offer);

    std::unique_ptr<Wayland> m_wayland;
    std::unique_ptr<Transfer> m_transfer;
    quint64 m_selection = 0;
};
