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
    static std::unique_ptr<WaylandClipboardBackend> connectToCompositor(QString* why = nullptr);
    ~WaylandClipboardBackend() override;

    void setWatching(bool on) override;
    void empty(quint64 content) override;

private:
    explicit WaylandClipboardBackend(std::unique_ptr<DataControlConnection> connection);
    void selectionChanged();
    void fetchCurrent();
    void fetchEnded();

    // A fetch under way, and the content it belongs to.
    struct Fetch {
        quint64 content;
        QByteArray type;
    };

    std::unique_ptr<DataControlConnection> m_connection;
    bool m_watching = false;
    quint64 m_content = 0;        // the clipboard's current content, counted as they appear
    quint64 m_fetchedContent = 0; // the last content fetched, never fetched twice
    std::optional<Fetch> m_fetch;
};
