#pragma once

#include <QRadioButton>

// A level choice: a radio button that a click anywhere on its row chooses, and that the
// game can uncheck again. Checked by an assistive technology's "Toggle" action, it chooses
// as a click does.
class LevelButton : public QRadioButton {
    Q_OBJECT

public:
    explicit LevelButton(QWidget* parent = nullptr);

    // What the game shows: checked or not, never taken for the pupil's choice.
    void check();
    void uncheck();

protected:
    bool hitButton(const QPoint& pos) const override;
    void checkStateSet() override;

private:
    bool m_byGame = false;
};
