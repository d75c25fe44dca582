#pragma once

#include <QRadioButton>

// A level choice: a radio button that a click anywhere on its row chooses, and that the
// game can uncheck again (it is not exclusive with the others).
class LevelButton : public QRadioButton {
    Q_OBJECT

public:
    explicit LevelButton(QWidget* parent = nullptr);

protected:
    bool hitButton(const QPoint& pos) const override;
};
