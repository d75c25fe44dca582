#pragma once

#include <QLineEdit>

// The answer box rep. Typed text is kept exactly as typed, except the numeric keypad's
// decimal key, which gives the French decimal comma as it does in French desktop programs.
class AnswerBox : public QLineEdit {
    Q_OBJECT

public:
    explicit AnswerBox(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
