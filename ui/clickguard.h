#pragma once

#include <QObject>

#include <initializer_list>
#include <optional>

class QAbstractButton;

// Makes a double click on buttons that share one place count as one click. Valider and OK
// stand on the same spot and the next question comes at once, so the second click of a
// double click would judge a question the pupil has not seen. A press (or the second press
// of a double click) within the double-click interval of the last click either button
// took is dropped with its release; a deliberate click after that interval counts.
class ClickGuard : public QObject {
    Q_OBJECT

public:
    ClickGuard(std::initializer_list<QAbstractButton*> buttons, QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Event times, in milliseconds, of the platform's input clock.
    std::optional<quint64> m_lastClick;
    QObject* m_dropping = nullptr;
};
