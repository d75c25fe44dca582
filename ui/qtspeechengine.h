#pragma once

#include "speechengine.h"

#include <QObject>
#include <QThread>

class QTextToSpeech;

// Qt TextToSpeech (on Debian, over speech-dispatcher): a French voice, at the game's pace.
// The engine lives on a thread of its own: reaching the speech server, which may first have
// to be started, takes seconds that the window's first frame never waits for.
class QtSpeechEngine : public QObject, public SpeechEngineInterface {
    Q_OBJECT

public:
    explicit QtSpeechEngine(QObject* parent = nullptr);
    ~QtSpeechEngine() override;

    void onVoices(std::function<void(bool)> frenchVoice) override;
    void say(const QString& words) override;
    void stop() override;

private:
    // On the engine's thread.
    void start();
    void chooseVoice();
    // On the window's thread.
    void voicesFound(bool french);

    QThread m_thread;
    QObject* m_worker;
    QTextToSpeech* m_speech = nullptr;
    bool m_frenchThere = false;

    std::function<void(bool)> m_voices;
    bool m_french = false;
};
