#pragma once

#include <QPushButton>

// A push button that Enter presses as Space does, when it has the keyboard: pupils press
// Enter. No button is a default button, so Enter elsewhere (in the answer box) presses none.
class PushButton : public QPushButton {
    Q_OBJECT

public:
    explicit PushButton(const QString& text, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
