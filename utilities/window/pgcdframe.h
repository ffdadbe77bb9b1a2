// Frame " Fonction PGCD ": the greatest common divisor of two numbers,
// computed when the instruction is clicked.
#pragma once

#include <QObject>

class QWidget;

namespace kalmora {
class TextBox;
}

namespace kalmora::utilities {

class PgcdFrame : public QObject {
    Q_OBJECT
public:
    explicit PgcdFrame(QWidget *page);

    void label4Click();

private:
    TextBox *Text4;
    TextBox *Text5;
    TextBox *Text6;
};

} // namespace kalmora::utilities
