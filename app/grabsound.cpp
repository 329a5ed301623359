#include "grabsound.h"

#include <QApplication>
#include <canberra.h>

struct GrabSound::Context {
    ca_context* handle = nullptr;
    ~Context() {
        if (handle != nullptr)
            ca_context_destroy(handle);
    }
};

GrabSound::GrabSound() : m_context(std::make_unique<Context>()) {
    // Opened once: connecting to the sound server at every grab would delay the sound. Only
    // through the sound server (PulseAudio, or PipeWire's): where there is none, the bell rings
    // rather than ALSA being opened directly, which fills the terminal with errors on machines
    // without a sound card.
    if (ca_context_create(&m_context->handle) != CA_SUCCESS)
        m_context->handle = nullptr;
    else if (ca_context_set_driver(m_context->handle, "pulse") != CA_SUCCESS ||
             ca_context_change_props(
                 m_context->handle, CA_PROP_APPLICATION_NAME, "Clipstash", CA_PROP_APPLICATION_ID,
                 "com.example.velmor_graphics.Clipstash", nullptr) != CA_SUCCESS ||
             ca_context_open(m_context->handle) != CA_SUCCESS)
        m_context = std::make_unique<Context>(); // no sound server: the bell it is
}

GrabSound::~GrabSound() = default;

bool GrabSound::play() {
    if (m_context->handle != nullptr &&
        ca_context_play(m_context->handle, 0, CA_PROP_EVENT_ID, "screen-capture",
                        CA_PROP_EVENT_DESCRIPTION, "Grab written", nullptr) == CA_SUCCESS)
        return true;
    QApplication::beep();
    return false;
}
