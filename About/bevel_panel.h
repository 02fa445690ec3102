#pragma once

#include <QWidget>

// A panel edged by two 1-pixel bevels: a lowered outer bevel around a raised inner one, the
// sunken-then-raised edge that frames the about window's contents. Children are placed relative
// to its top-left corner, bevels included.
class BevelPanel : public QWidget {
    Q_OBJECT
public:
    explicit BevelPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
