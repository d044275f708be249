// The yardstick of the start-up benchmark: a bare Qt Widgets window of velko's size that prints
// "first-frame" once it has painted, as velko does with VELKO_BENCH_FIRST_FRAME set.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

class FirstPaint : public QWidget
{
protected:
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_seen) {
            m_seen = true;
            QTimer::singleShot(0, this, [] {
                std::fputs("first-frame\n", stdout);
                std::fflush(stdout);
            });
        }
        return QWidget::event(event);
    }

private:
    bool m_seen = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    FirstPaint window;
    window.resize(1440, 900);
    window.show();
    return application.exec();
}
