// What a screen reader is told about the window, in every phase, through Qt's accessibility.
#include "offscreen.h"
#include "seeds.h"
#include "windowdriver.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QMessageBox>
#include <QPointer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

namespace {

QAccessibleInterface* accessible(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString name(QWidget* widget)
{
    return accessible(widget)->text(QAccessible::Name);
}

// Every text that any visible part of the window gives a screen reader.
QStringList allTexts(QAccessibleInterface* node)
{
    QStringList texts;
    if (node->state().invisible)
        return texts;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help})
        texts << node->text(kind);
    if (QAccessibleValueInterface* value = node->valueInterface())
        texts << value->currentValue().toString();
    for (int i = 0; i < node->childCount(); ++i)
        texts << allTexts(node->child(i));
    return texts;
}

using Session = PlayedWindow;

// The alerts the window raises, as a screen reader is handed them; an alert's object may go
// (a message box closed) before the test reads them.
std::vector<QPointer<QObject>> alerts;

void record(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Alert)
        alerts.emplace_back(event->object());
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void levelChoiceIsReadable();
    void levelChosenByAccessibleAction_data();
    void levelChosenByAccessibleAction();
    void placingTellsPositionAndPrecision();
    void readingNeverGivesTheAnswerAway_data();
    void readingNeverGivesTheAnswerAway();
    void messagesAreAlerts();
    void correctionLinesAreRead();
    void explanationsAreAnnouncedOnce();
};

void TestAccessibility::levelChoiceIsReadable()
{
    // The welcome text, the level choice and "Quitter" are read with their own captions.
    Session session(1);
    WindowDriver& pupil = session.pupil;
    QCOMPARE(accessible(pupil.widget(Control::welcome))->role(), QAccessible::StaticText);
    QVERIFY(name(pupil.widget(Control::welcome)).startsWith(QStringLiteral("Bienvenue dans VIRGOLANDE.")));
    QCOMPARE(name(pupil.widget(Control::asklevel)), QStringLiteral("Choisissez votre niveau"));
    const Control buttons[] = {Control::level1, Control::level2, Control::level3};
    for (std::size_t i = 0; i < levelInfos.size(); ++i) {
        QAccessibleInterface* button = accessible(pupil.widget(buttons[i]));
        QCOMPARE(button->role(), QAccessible::RadioButton);
        QCOMPARE(button->text(QAccessible::Name).toStdString(), std::string(levelInfos[i].caption));
        QVERIFY(!button->state().checked);
    }
    QCOMPARE(accessible(pupil.widget(Control::quit))->role(), QAccessible::Button);
    QCOMPARE(name(pupil.widget(Control::quit)), QStringLiteral("Quitter"));

    pupil.chooseLevel(Level::tenths);
    QCOMPARE(name(pupil.widget(Control::depart)), QStringLiteral("Nouvelle série"));
    QVERIFY(!accessible(pupil.widget(Control::depart))->state().invisible);
    QVERIFY(accessible(pupil.widget(Control::level1))->state().invisible);
}

void TestAccessibility::levelChosenByAccessibleAction_data()
{
    // The radio offers "Toggle"; "Press" is what a generic tool sends to any button.
    QTest::addColumn<QString>("action");
    QTest::newRow("Press") << QAccessibleActionInterface::pressAction();
    QTest::newRow("Toggle") << QAccessibleActionInterface::toggleAction();
}

void TestAccessibility::levelChosenByAccessibleAction()
{
    // A level chosen through a screen reader's action starts as a click does: "Nouvelle
    // série" appears and the other levels go.
    QFETCH(QString, action);
    Session session(1);
    WindowDriver& pupil = session.pupil;
    QAccessibleActionInterface* level = accessible(pupil.widget(Control::level2))->actionInterface();
    QVERIFY(level);
    level->doAction(action);
    QTRY_COMPARE(pupil.state().phase, Phase::ready);
    QCOMPARE(pupil.state().level, Level::hundredths);
    QVERIFY(!accessible(pupil.widget(Control::depart))->state().invisible);
    QVERIFY(accessible(pupil.widget(Control::level1))->state().invisible);
    QCOMPARE(pupil.visible(), pupil.expectedVisible());
}

void TestAccessibility::placingTellsPositionAndPrecision()
{
    // The slider gives its position and, like the disc, says in words whether A stands on a graduation.
    Session session(seedWhere(Level::hundredths, [](const Series& s) { return s[1].isPlacing(); }));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::hundredths);
    QAccessibleInterface* slider = accessible(pupil.slider());
    QAccessibleInterface* disc = accessible(pupil.widget(Control::preciz));
    QCOMPARE(slider->role(), QAccessible::Slider);
    QCOMPARE(accessible(pupil.widget(Control::consigne))->text(QAccessible::Name),
             QStringLiteral("Placez le point A de façon à ce que son abscisse soit :"));
    QCOMPARE(name(pupil.widget(Control::absc)).toStdString(), abscissaText(pupil.q(), Level::hundredths));
    QCOMPARE(disc->text(QAccessible::Description),
             QStringLiteral("Quand le disque est vert, vous pouvez valider votre réponse"));
    QVERIFY(slider->text(QAccessible::Description).startsWith(QStringLiteral("Vous pouvez déplacer le curseur")));

    for (int position : {41, 40, 333, 339}) {
        pupil.dragSliderTo(position);
        const QString state = onGraduation(position) ? QStringLiteral("vert") : QStringLiteral("rouge");
        QCOMPARE(slider->valueInterface()->currentValue().toInt(), position);
        QCOMPARE(slider->text(QAccessible::Name), QStringLiteral("point A, précision : ") + state);
        QCOMPARE(disc->text(QAccessible::Name), QStringLiteral("Précision : ") + state);
    }

    pupil.dragSliderTo(pupil.targetPosition());
    pupil.click(Control::valid);
    QAccessibleInterface* jar = accessible(pupil.widget(Control::jarre));
    QCOMPARE(jar->role(), QAccessible::ProgressBar);
    QCOMPARE(jar->text(QAccessible::Name), QStringLiteral("Votre score"));
    QCOMPARE(jar->valueInterface()->currentValue().toInt(), 1);
}

void TestAccessibility::readingNeverGivesTheAnswerAway_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<bool>("aids");
    QTest::newRow("tenths") << Level::tenths << false;
    QTest::newRow("hundredths") << Level::hundredths << false;
    QTest::newRow("thousandths") << Level::thousandths << false;
    QTest::newRow("hundredths, with the aids") << Level::hundredths << true;
}

void TestAccessibility::readingNeverGivesTheAnswerAway()
{
    // In a Reading question no accessible text holds the expected abscissa; the answer box is named by the question.
    QFETCH(Level, level);
    QFETCH(bool, aids);
    Settings settings = describedSettings();
    settings.aids = aids;
    Session session(7, settings);
    WindowDriver& pupil = session.pupil;
    pupil.start(level);
    int readings = 0;
    for (int i = 1; i <= 10; ++i) {
        if (!pupil.q().isPlacing()) {
            ++readings;
            const QString answer = QString::fromStdString(abscissaText(pupil.q(), level));
            QAccessibleInterface* rep = accessible(pupil.rep());
            QCOMPARE(rep->role(), QAccessible::EditableText);
            QCOMPARE(rep->text(QAccessible::Name), QStringLiteral("Quelle est l'abscisse du point A ?"));
            for (const QString& text : allTexts(accessible(&session.fm)))
                QVERIFY2(!text.contains(answer), qPrintable(text));
        }
        pupil.answerRight();
    }
    QVERIFY(readings > 0);
}

void TestAccessibility::messagesAreAlerts()
{
    // A message box is announced as an alert carrying its text.
    Session session(seedWhere(Level::tenths, [](const Series& s) { return s[1].isPlacing(); }));
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);
    bool checked = false;
    pupil.whileMessageOpen = [&](const QString& text) {
        QMessageBox* box = WindowDriver::openMessage();
        QVERIFY(box);
        QAccessibleInterface* alert = accessible(box);
        QCOMPARE(alert->role(), QAccessible::AlertMessage);
        QVERIFY(allTexts(alert).contains(text));
        checked = true;
    };
    pupil.click(Control::valid);
    QVERIFY(checked);
    QCOMPARE(pupil.messages, QStringList{QStringLiteral("Le placement n'est pas assez précis. Décalez le point A.")});
}

void TestAccessibility::correctionLinesAreRead()
{
    // With the aids, a screen reader reads the question's number, the score, the pupil's own
    // text and the line that explains a wrong reading.
    Session session(seedWhere(Level::tenths, [](const Series& s) { return !s[1].isPlacing(); }), Settings{});
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);
    QCOMPARE(name(pupil.widget(Control::numero)), QStringLiteral("Question 1 sur 10"));
    QCOMPARE(name(pupil.widget(Control::note)), QStringLiteral("0 / 10"));
    pupil.typeAnswer(QStringLiteral("abc"));
    pupil.click(Control::valid);
    QCOMPARE(name(pupil.widget(Control::ecrit)), QStringLiteral("Vous avez écrit : abc"));
    QCOMPARE(accessible(pupil.widget(Control::explication))->role(), QAccessible::StaticText);
    QCOMPARE(name(pupil.widget(Control::explication)),
             QStringLiteral("Ce n'est pas un nombre décimal : écrivez-le avec des chiffres et une seule virgule."));
    QVERIFY(!accessible(pupil.widget(Control::explication))->state().invisible);
}

void TestAccessibility::explanationsAreAnnouncedOnce()
{
    // A wrong reading's written answer and explanation each raise one alert, so that a screen
    // reader says them once as they come; nothing else in the window is announced that way
    // (the message box is, as every message box).
    Session session(seedWhere(Level::tenths, [](const Series& s) { return !s[1].isPlacing(); }), Settings{});
    WindowDriver& pupil = session.pupil;
    pupil.start(Level::tenths);
    alerts.clear();
    // As when a screen reader listens: events reach the handler only then.
    QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
    QVERIFY(platform);
    QAccessible::installUpdateHandler(record);
    platform->setActive(true);
    pupil.typeAnswer(QStringLiteral("abc"));
    pupil.click(Control::valid);
    QAccessible::installUpdateHandler(nullptr);
    platform->setActive(false);

    std::vector<QObject*> alerted;
    for (const QPointer<QObject>& object : alerts) {
        if (object && session.fm.isAncestorOf(qobject_cast<QWidget*>(object.data())))
            alerted.push_back(object.data());
    }
    const std::vector<QObject*> expected{pupil.widget(Control::ecrit), pupil.widget(Control::explication)};
    QCOMPARE(alerted, expected);
}

VIRGOLANDE_WINDOW_TEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
