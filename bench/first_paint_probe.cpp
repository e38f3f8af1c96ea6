// SPDX-License-Identifier: GPL-3.0-or-later
// Loaded into a window program with LD_PRELOAD: when its first window has painted, writes one
// byte to the descriptor named by FIRST_PAINT_FD and ends the process at once.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <unistd.h>

#include <cstdlib>

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_seen) {
            if (const auto* widget = qobject_cast<QWidget*>(watched); widget && widget->isWindow()) {
                m_seen = true;
                // The children paint in the same pass; report once it is over.
                QTimer::singleShot(0, [] {
                    const char* fd = std::getenv("FIRST_PAINT_FD");
                    if (fd && write(std::atoi(fd), "p", 1) != 1) _exit(3);
                    _exit(0);
                });
            }
        }
        return false;
    }

private:
    bool m_seen = false;
};

void Install() { QCoreApplication::instance()->installEventFilter(new FirstPaint); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(Install)
