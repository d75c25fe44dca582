#pragma once

#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>

class QWidget;

// The game's message on the desktop: a box with OK at the game's place for messages, modal
// for the pupil (the window behind takes no pointer or key until OK, and the box comes back
// to the front when the window is clicked), which the window can still be closed under. It
// waits for nothing: the pupil's OK is reported when it comes.
class MessageBox : public QObject {
    Q_OBJECT

public:
    // place: the message's place in the window's pixels, as the window stands now.
    MessageBox(QWidget* window, std::function<QRect()> place, std::function<void()> answered);

    void open(const QString& title, const QString& text);
    // The window closes: so does the box, unanswered.
    void close();
    QMessageBox* box() const { return m_box; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void widen(QMessageBox& box) const;
    void placeBox(QMessageBox& box) const;
    void finished();

    QWidget* m_window;
    std::function<QRect()> m_place;
    std::function<void()> m_answered;
    QPointer<QMessageBox> m_box;
};
