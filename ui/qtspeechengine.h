#pragma once

#include "speechengine.h"

#include <QObject>

class QTextToSpeech;

// Qt TextToSpeech (on Debian, over speech-dispatcher): a French voice, at the game's pace.
class QtSpeechEngine : public QObject, public SpeechEngineInterface {
    Q_OBJECT

public:
    explicit QtSpeechEngine(QObject* parent = nullptr);

    void onVoices(std::function<void(bool)> frenchVoice) override;
    void say(const QString& words) override;
    void stop() override;

private:
    void chooseVoice();

    QTextToSpeech* m_speech;
    std::function<void(bool)> m_voices;
    bool m_french = false;
};
