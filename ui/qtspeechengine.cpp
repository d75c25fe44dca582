#include "qtspeechengine.h"

#include "game/speech.h"

#include <QTextToSpeech>

#include <algorithm>

QtSpeechEngine::QtSpeechEngine(QObject* parent)
    : QObject(parent)
    , m_speech(new QTextToSpeech(this))
{
    // Qt's rate is 0 for the engine's ordinary pace, -1 for its slowest.
    m_speech->setRate(speakingPace - 1);
    // Engines make their voices known as they become ready.
    connect(m_speech, &QTextToSpeech::stateChanged, this, &QtSpeechEngine::chooseVoice);
    chooseVoice();
}

void QtSpeechEngine::onVoices(std::function<void(bool)> frenchVoice)
{
    m_voices = std::move(frenchVoice);
    m_voices(m_french);
}

void QtSpeechEngine::chooseVoice()
{
    const QList<QLocale> locales = m_speech->availableLocales();
    const auto french = std::find_if(locales.begin(), locales.end(),
                                     [](const QLocale& locale) { return locale.language() == QLocale::French; });
    const bool found = m_speech->state() != QTextToSpeech::Error && french != locales.end();
    if (found)
        m_speech->setLocale(*french);
    if (found == m_french)
        return;
    m_french = found;
    if (m_voices)
        m_voices(m_french);
}

void QtSpeechEngine::say(const QString& words)
{
    m_speech->stop();
    m_speech->say(words);
}

void QtSpeechEngine::stop()
{
    m_speech->stop();
}
