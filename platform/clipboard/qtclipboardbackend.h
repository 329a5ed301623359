// The clipboard through QClipboard, for the offscreen platform and any session without an X
// server: there the clipboard lives in this process and reading it never waits.
#pragma once

#include "platform/clipboard/clipboardbackend.h"

#include <QObject>

class QtClipboardBackend final : public QObject, public ClipboardBackend {
    Q_OBJECT
public:
    // With a refusal where the clipboard can be read only while the window has the focus.
    explicit QtClipboardBackend(const QString& refusal = {}, const QString& refusalReason = {});

    void setWatching(bool on) override;
    void empty(quint64 content) override;
    QString refusal() const override { return m_refusal; }
    QString refusalReason() const override { return m_refusalReason; }

private:
    void contentChanged();
    void fetchCurrent();

    bool m_watching = false;
    quint64 m_content = 0;        // the clipboard's current content, counted as they appear
    quint64 m_fetchedContent = 0; // the last content fetched, never fetched twice
    QString m_refusal;
    QString m_refusalReason;
};
