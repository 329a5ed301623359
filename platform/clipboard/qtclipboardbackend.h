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

    void empty(quint64 content) override;
    QString refusal() const override { return m_refusal; }
    QString refusalReason() const override { return m_refusalReason; }

private:
    void contentChanged();
    void fetchCurrent() override;

    QString m_refusal;
    QString m_refusalReason;
};
