#pragma once

#include <QString>

#include <functional>

// The platform's speech engine as the window uses it: it says words in French, or reports
// that it has no French voice. The window is given one (the program's, QtSpeechEngine), or
// none; the tests give a recording one.
class SpeechEngineInterface {
public:
    virtual ~SpeechEngineInterface() = default;

    // Called once it knows, and again when that changes: whether a French voice is ready.
    virtual void onVoices(std::function<void(bool)> frenchVoice) = 0;
    // In place of whatever it was saying.
    virtual void say(const QString& words) = 0;
    virtual void stop() = 0;
};
