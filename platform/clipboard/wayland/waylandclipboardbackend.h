// The clipboard of a Wayland session through data-control: each new selection that offers a
// picture is received through a pipe read from the event loop, so a source that never sends
// costs only its own picture; emptying is a null selection.
#pragma once

#include "platform/clipboard/clipboardbackend.h"

#include <QObject>
#include <optional>

class DataControlConnection;

class WaylandClipboardBackend final : public QObject, public ClipboardBackend {
    Q_OBJECT
public:
    // Null, with `why` said, where there is no Wayland session or no data-control protocol.
    static std::unique_ptr<WaylandClipboardBackend> connectToCompositor(const FetchLimits& limits,
                                                                        QString* why = nullptr);
    ~WaylandClipboardBackend() override;

    void empty(quint64 content) override;

private:
    WaylandClipboardBackend(std::unique_ptr<DataControlConnection> connection,
                            const FetchLimits& limits);
    void selectionChanged();
    void fetchCurrent() override;
    void fetchEnded();

    // A fetch under way, and the content it belongs to.
    struct Fetch {
        quint64 content;
        QByteArray type;
    };

    std::unique_ptr<DataControlConnection> m_connection;
    FetchLimits m_limits;
    std::optional<Fetch> m_fetch;
};
