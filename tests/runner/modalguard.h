// A modal window that the program opens without going through the message
// service would stop the run until someone closes it. The guard notes its
// title and closes it at once, from inside its own event loop, so the run
// goes on and the case can fail with what opened.
#pragma once

#include <QObject>
#include <QStringList>

namespace scenarios {

class ModalGuard final : public QObject {
public:
    // Watches every window of the application; the windows named in
    // `expected` are the program's own and may be modal.
    explicit ModalGuard(const QStringList &expected);
    ~ModalGuard() override;

    // The titles of the modal windows closed since the last call.
    QStringList takeClosed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QStringList m_expected;
    QStringList m_closed;
};

} // namespace scenarios
