#pragma once

#include <QDialog>

class QPushButton;
class QTimer;

// Start picture of the program. It closes itself after fifteen one-second
// ticks, or earlier on a click, a key or its second loss of activation (the
// first loss is the main window coming up behind it).
class TSplashForm : public QDialog {
    Q_OBJECT
public:
    explicit TSplashForm(QWidget* eltern = nullptr);

    int Ticks() const { return ticks_; }
    QPushButton* Weiter() const { return weiter_; }
    QTimer* Zeitgeber() const { return zeitgeber_; }

public slots:
    void Tick();

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void changeEvent(QEvent* e) override;
    // Closes the picture when a modal window of the program shows.
    bool eventFilter(QObject* objekt, QEvent* e) override;

private:
    QTimer* zeitgeber_ = nullptr;
    QPushButton* weiter_ = nullptr;
    int ticks_ = 0;
    int aktivierungsverluste_ = 0;
};
