#pragma once

#include <QDialog>

// The timer report window.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
};

// The report window's one instance.
extern TForm2* Form2;
