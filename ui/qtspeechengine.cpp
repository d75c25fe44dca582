/*
 * Runs Qt's speech engine on a worker thread and tells the window whether a French voice is there.
 * Calls from the window are posted to the worker object, and the answer is posted back the same
 * way. m_speech and m_frenchThere are used on the engine's thread, m_voices and m_french on the
 * window's, which is why no lock guards them.
 */
#include "qtspeechengine.h"

#include "game/speech.h"

#include <QTextToSpeech>

#include <algorithm>

QtSpeechEngine::QtSpeechEngine(QObject* parent)
    : QObject(parent)
    , m_worker(new QObject)
{
    m_worker->moveToThread(&m_thread);
    // The engine, made on its thread, is the worker's child and goes with it.
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    // Posted before any say() or stop() can be, so m_speech exists when they run.
    QMetaObject::invokeMethod(m_worker, [this] { start(); });
}

QtSpeechEngine::~QtSpeechEngine()
{
    m_thread.quit();
    // Keeps this object alive until the thread has stopped running calls that use it.
    m_thread.wait();
}

void QtSpeechEngine::start()
{
    m_speech = new QTextToSpeech(m_worker);
    // Qt's rate is 0 for the engine's ordinary pace, -1 for its slowest.
    m_speech->setRate(speakingPace - 1);
    // Engines make their voices known as they become ready.
    connect(m_speech, &QTextToSpeech::stateChanged, m_worker, [this] { chooseVoice(); });
    chooseVoice();
}

void QtSpeechEngine::chooseVoice()
{
    const QList<QLocale> locales = m_speech->availableLocales();
    const auto french = std::find_if(locales.begin(), locales.end(),
                                     [](const QLocale& locale) { return locale.language() == QLocale::French; });
    const bool found = m_speech->state() != QTextToSpeech::Error && french != locales.end();
    if (found)
        m_speech->setLocale(*french);
    // stateChanged also fires when speaking starts or stops; the window is told of real changes
    // alone.
    if (found == m_frenchThere)
        return;
    m_frenchThere = found;
    QMetaObject::invokeMethod(this, [this, found] { voicesFound(found); });
}

void QtSpeechEngine::voicesFound(bool french)
{
    m_french = french;
    if (m_voices)
        m_voices(m_french);
}

// Answers at once with what is known so far: false until a voice has been reported.
void QtSpeechEngine::onVoices(std::function<void(bool)> frenchVoice)
{
    m_voices = std::move(frenchVoice);
    m_voices(m_french);
}

void QtSpeechEngine::say(const QString& words)
{
    QMetaObject::invokeMethod(m_worker, [this, words] {
        m_speech->stop();
        m_speech->say(words);
    });
}

void QtSpeechEngine::stop()
{
    QMetaObject::invokeMethod(m_worker, [this] { m_speech->stop(); });
}
