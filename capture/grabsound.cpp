#include "capture/grabsound.h"

#include <QApplication>
#include <canberra.h>

struct GrabSound::Context {
    ca_context* handle = nullptr;
    ~Context() {
        if (handle != nullptr)
            ca_context_destroy(handle);
    }
};

GrabSound::GrabSound() = default;
GrabSound::~GrabSound() = default;

std::unique_ptr<GrabSound::Context> GrabSound::connectToSoundServer() {
    // Only through the sound server (PulseAudio, or PipeWire's): where there is none, the bell
    // rings rather than ALSA being opened directly, which fills the terminal with errors on
    // machines without a sound card.
    auto context = std::make_unique<Context>();
    if (ca_context_create(&context->handle) != CA_SUCCESS) {
        context->handle = nullptr;
        return nullptr;
    }
    if (ca_context_set_driver(context->handle, "pulse") != CA_SUCCESS ||
        ca_context_change_props(context->handle, CA_PROP_APPLICATION_NAME, "Clipstash",
                                CA_PROP_APPLICATION_ID, "com.example.velmor_graphics.Clipstash",
                                nullptr) != CA_SUCCESS ||
        ca_context_open(context->handle) != CA_SUCCESS)
        return nullptr;
    return context;
}

void GrabSound::prepare() {
    if (m_prepared)
        return;
    m_prepared = true;
    m_connecting = std::async(std::launch::async, connectToSoundServer);
}

bool GrabSound::play() {
    // Connected once and kept: connecting at every grab would delay the sound.
    prepare();
    if (m_connecting.valid())
        m_context = m_connecting.get();
    if (m_context &&
        ca_context_play(m_context->handle, 0, CA_PROP_EVENT_ID, "screen-capture",
                        CA_PROP_EVENT_DESCRIPTION, "Grab written", nullptr) == CA_SUCCESS)
        return true;
    QApplication::beep();
    return false;
}
