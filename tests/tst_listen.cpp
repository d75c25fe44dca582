// The window's reading aloud: the loudspeaker and its key reach the platform's speech engine,
// what the engine can do shows on the button, and the pupil's acts silence it.
#include "offscreen.h"
#include "seeds.h"
#include "windowdriver.h"

#include "ui/speechengine.h"

#include <QPushButton>

namespace {

// Records what the window asks the engine; it has a French voice unless told.
struct RecordingSpeech : SpeechEngineInterface {
    explicit RecordingSpeech(bool french)
        : french(french)
    {
    }
    void onVoices(std::function<void(bool)> frenchVoice) override
    {
        voices = std::move(frenchVoice);
        voices(french);
    }
    void say(const QString& words) override { said << words; }
    void stop() override { ++silences; }

    bool french;
    std::function<void(bool)> voices;
    QStringList said;
    int silences = 0;
};

Settings readAloud(ReadAloud mode)
{
    Settings settings;
    settings.readAloud = mode;
    return settings;
}

std::uint32_t seedWithFirstPlacing()
{
    return seedWhere(Level::tenths, [](const Series& s) { return s[1].isPlacing(); });
}

} // namespace

class TestListen : public QObject {
    Q_OBJECT

private slots:
    void loudspeakerAndKeyReachTheEngine();
    void automaticReadingSaysQuestionsAndMessages();
    void withoutAVoiceTheButtonSaysWhy();
};

void TestListen::loudspeakerAndKeyReachTheEngine()
{
    // A click on "Écouter" and the L key each hand the engine the question's words; a click on
    // Valider silences it.
    RecordingSpeech speech(true);
    PlayedWindow session(seedWithFirstPlacing(), readAloud(ReadAloud::button), &speech);
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);
    QVERIFY(speech.said.isEmpty());
    auto* ecouter = pupil.as<QPushButton>(Control::ecouter);
    QVERIFY(ecouter->isVisible());
    QVERIFY(ecouter->isEnabled());

    pupil.click(Control::ecouter);
    QCOMPARE(speech.said.size(), 1);
    QVERIFY(!speech.said.first().isEmpty());
    pupil.key(Qt::Key_L);
    QCOMPARE(speech.said, QStringList(2, speech.said.first()));

    const int silences = speech.silences;
    pupil.dragSliderTo(pupil.targetPosition());
    pupil.click(Control::valid);
    QVERIFY(speech.silences > silences);
}

void TestListen::automaticReadingSaysQuestionsAndMessages()
{
    // With lecture=auto the engine is handed each question as it shows, and a message's words
    // while its box is open.
    RecordingSpeech speech(true);
    PlayedWindow session(seedWithFirstPlacing(), readAloud(ReadAloud::automatic), &speech);
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);
    QCOMPARE(speech.said.size(), 1);
    const QString firstQuestion = speech.said.first();

    qsizetype saidWhileOpen = -1;
    pupil.whileMessageOpen = [&](const QString&) { saidWhileOpen = speech.said.size(); };
    pupil.click(Control::valid); // A not moved: the message that asks for precision
    QCOMPARE(saidWhileOpen, 2);
    pupil.answerRight();
    QVERIFY(speech.said.size() >= 3);
    QVERIFY(speech.said.last() != firstQuestion);
}

void TestListen::withoutAVoiceTheButtonSaysWhy()
{
    // No French voice: the loudspeaker is shown disabled with its reason, L says nothing, and
    // a voice that comes later enables it.
    RecordingSpeech speech(false);
    PlayedWindow session(seedWithFirstPlacing(), readAloud(ReadAloud::button), &speech);
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);
    QWidget* ecouter = pupil.widget(Control::ecouter);
    QVERIFY(ecouter->isVisible());
    QVERIFY(!ecouter->isEnabled());
    QCOMPARE(ecouter->toolTip(), QStringLiteral("Aucune voix française n'est installée sur cet ordinateur"));
    pupil.key(Qt::Key_L);
    QVERIFY(speech.said.isEmpty());

    speech.voices(true);
    QVERIFY(ecouter->isEnabled());
    QCOMPARE(ecouter->toolTip(), QStringLiteral("Écouter"));
    pupil.click(Control::ecouter);
    QCOMPARE(speech.said.size(), 1);
}

VIRGOLANDE_WINDOW_TEST_MAIN(TestListen)
#include "tst_listen.moc"
