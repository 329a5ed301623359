// The sound of a grab: the desktop sound theme's "screen-capture" event, which desktops play
// for their own screenshots, or the X bell where no theme or sound server answers.
#pragma once

#include <future>
#include <memory>

class GrabSound final {
public:
    GrabSound();
    ~GrabSound();
    GrabSound(const GrabSound&) = delete;
    GrabSound& operator=(const GrabSound&) = delete;

    // Starts connecting to the sound server on a thread of its own, once: connecting takes
    // milliseconds, which the first grab's sound would otherwise hold the window for. Called
    // when monitoring starts, so a program that never grabs never connects.
    void prepare();
    // Starts the sound and returns at once; true when the theme's sound plays, false when the
    // bell was rung instead.
    bool play();

private:
    struct Context;
    // Null where there is no sound server.
    static std::unique_ptr<Context> connectToSoundServer();

    bool m_prepared = false;
    std::future<std::unique_ptr<Context>> m_connecting;
    std::unique_ptr<Context> m_context;
};
