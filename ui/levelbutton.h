#pragma once

#include <QRadioButton>

// A level choice: a radio button that a click anywhere on its row chooses, and that the
// game can uncheck again.
class LevelButton : public QRadioButton {
    Q_OBJECT

public:
    explicit LevelButton(QWidget* parent = nullptr);

    void uncheck();

protected:
    bool hitButton(const QPoint& pos) const override;
};
