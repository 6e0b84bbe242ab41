#pragma once

#include <QThread>
#include <QTimer>

// Fails the test program when the steps it guards have not finished in time. A step that hangs (a pipe opened
// for reading) blocks its own thread, so the timer runs on a thread of its own and ends the program from there;
// the CTest timeout stands behind it.
class Watchdog
{
public:
    explicit Watchdog(const char* what, int seconds = 20)
    {
        m_timer.setSingleShot(true);
        m_timer.setInterval(seconds * 1000);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer,
                         [what, seconds] { qFatal("%s did not finish within %d s", what, seconds); });
        m_timer.moveToThread(&m_thread);
        QObject::connect(&m_thread, &QThread::started, &m_timer, qOverload<>(&QTimer::start));
        m_thread.start();
    }
    ~Watchdog()
    {
        QMetaObject::invokeMethod(
            &m_timer,
            [this] {
                m_timer.stop();
                m_timer.moveToThread(m_owner);
            },
            Qt::BlockingQueuedConnection);
        m_thread.quit();
        m_thread.wait();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    QThread* m_owner = QThread::currentThread();
    QThread m_thread;
    QTimer m_timer;
};
